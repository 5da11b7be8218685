#pragma once
// Weak references to objects and components. A destroyed object or component is
// gone for its handles at once, although its memory lives to the end of the frame.
#include <memory>

namespace eng {

struct LifeToken {
    bool alive = true;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p, std::shared_ptr<const LifeToken> token) : ptr_(p), token_(std::move(token)) {}
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.rawUnchecked()), token_(other.token()) {}

    T* get() const { return (ptr_ && token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    void reset() { ptr_ = nullptr; token_.reset(); }

    T* rawUnchecked() const { return ptr_; }
    const std::shared_ptr<const LifeToken>& token() const { return token_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<const LifeToken> token_;
};

}  // namespace eng
