#pragma once
// A vector whose contents may be made by code on first read. Pictures and
// sounds generated at load cost far more than a headless run ever uses (it
// never uploads a texture nor mixes a sample), so their makers can defer the
// work: `makeLater(count, make)` keeps the size known at once and runs `make`
// the first time anything reads or changes the contents. Every access goes
// through the buffer, so no reader can see the contents unmade.
#include <cassert>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class LazyBuffer {
public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;
    using Maker = std::function<void(std::vector<T>&)>;

    LazyBuffer() = default;
    LazyBuffer(std::vector<T> v) : v_(std::move(v)) {}  // NOLINT: a buffer stands in for a vector
    LazyBuffer& operator=(std::vector<T> v) {
        make_ = nullptr;
        v_ = std::move(v);
        return *this;
    }

    // The contents will be the `count` values that `make` writes into the
    // (empty) vector it is given; made on first access or by `makeNow`.
    void makeLater(std::size_t count, Maker make) {
        v_.clear();
        count_ = count;
        make_ = std::move(make);
    }
    // Not made yet.
    bool pending() const { return static_cast<bool>(make_); }
    void makeNow() const {
        if (!make_) return;
        Maker make = std::move(make_);
        make_ = nullptr;
        v_.clear();
        make(v_);
        // The size was promised to everyone who asked before: it must hold.
        assert(v_.size() == count_);
        v_.resize(count_);
    }

    // Known without making the contents.
    std::size_t size() const { return make_ ? count_ : v_.size(); }
    bool empty() const { return size() == 0; }

    const std::vector<T>& vector() const { return made(); }
    operator const std::vector<T>&() const { return made(); }  // NOLINT: reads as the vector it holds

    T* data() { return made().data(); }
    const T* data() const { return made().data(); }
    T& operator[](std::size_t i) { return made()[i]; }
    const T& operator[](std::size_t i) const { return made()[i]; }
    T& front() { return made().front(); }
    const T& front() const { return made().front(); }
    T& back() { return made().back(); }
    const T& back() const { return made().back(); }
    iterator begin() { return made().begin(); }
    iterator end() { return made().end(); }
    const_iterator begin() const { return made().begin(); }
    const_iterator end() const { return made().end(); }

    void resize(std::size_t n) { made().resize(n); }
    void resize(std::size_t n, const T& v) { made().resize(n, v); }
    void assign(std::size_t n, const T& v) {
        make_ = nullptr;
        v_.assign(n, v);
    }
    void reserve(std::size_t n) { made().reserve(n); }
    void clear() {
        make_ = nullptr;
        v_.clear();
    }
    void push_back(const T& v) { made().push_back(v); }
    iterator insert(const_iterator at, std::initializer_list<T> values) { return made().insert(at, values); }
    template <class It>
    iterator insert(const_iterator at, It first, It last) {
        return made().insert(at, first, last);
    }

    friend bool operator==(const LazyBuffer& a, const LazyBuffer& b) { return a.made() == b.made(); }
    friend bool operator==(const LazyBuffer& a, const std::vector<T>& b) { return a.made() == b; }

private:
    std::vector<T>& made() const {
        if (make_) makeNow();
        return v_;
    }

    mutable std::vector<T> v_;
    mutable Maker make_;
    std::size_t count_ = 0;
};

}  // namespace eng
