/*
 * Turns WAV and Ogg Vorbis bytes, or code that generates samples, into clips of 16-bit interleaved
 * samples. Loading reads the whole file into memory, picks a decoder by extension and names the
 * clip after the file. Both decoders keep whole frames only and finish by mixing more than two
 * channels down to mono. A failed load returns null and writes a message if the caller gave a
 * string for it; a successful one leaves that string untouched. Generated clips may put off making
 * their samples until a device can play them.
 */
#include "engine/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace eng {
namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Assembles the value byte by byte, so neither the host's byte order nor the pointer's alignment
// matters.
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Scales by 32767 on both sides of zero, so -1 gives -32767 and 1 gives 32767; anything louder is
// clamped first, as it would not fit 16 bits.
std::int16_t toInt16(float v) {
    v = std::clamp(v, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(v * 32767.0f));
}

// More than two channels are mixed down to mono: the game's sounds are mono or stereo.
void keepAtMostStereo(AudioClip& clip) {
    if (clip.channels <= 2) return;
    const int ch = clip.channels;
    const std::size_t frames = clip.samples.size() / static_cast<std::size_t>(ch);
    std::vector<std::int16_t> mono(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        // The sum is an int because several 16-bit samples overflow 16 bits. Dividing by the
        // channel count keeps the average in range: six channels at 20000 add up to 120000 and
        // give 20000 again.
        int sum = 0;
        for (int c = 0; c < ch; ++c) sum += clip.samples[f * ch + c];
        mono[f] = static_cast<std::int16_t>(sum / ch);
    }
    clip.samples = std::move(mono);
    clip.channels = 1;
}

// Reads an Ogg Vorbis stream from memory.
struct MemoryStream {
    // Borrowed, not owned: the bytes must outlive the decoder that reads through this stream.
    const std::vector<std::uint8_t>* bytes;
    std::size_t pos = 0;
};

// Works like fread: copies whole items only and returns their number, 0 at the end. With 10 bytes
// left and items of 4, it copies 8 bytes and returns 2.
std::size_t memRead(void* dst, std::size_t size, std::size_t count, void* src) {
    auto* m = static_cast<MemoryStream*>(src);
    if (size == 0) return 0;
    const std::size_t left = m->bytes->size() - m->pos;
    const std::size_t n = std::min(count, left / size);
    std::memcpy(dst, m->bytes->data() + m->pos, n * size);
    m->pos += n * size;
    return n;
}

// A target outside the data is refused and leaves the position as it was. The end itself is
// allowed, since the decoder seeks there to learn the length. This keeps pos at or below the size,
// which the subtraction in memRead relies on.
int memSeek(void* src, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemoryStream*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                                                                    : static_cast<ogg_int64_t>(m->bytes->size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(m->bytes->size())) return -1;
    m->pos = static_cast<std::size_t>(target);
    return 0;
}

long memTell(void* src) { return static_cast<long>(static_cast<MemoryStream*>(src)->pos); }

std::string lowerExtension(const std::string& path) {
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return {};
    std::string ext = path.substr(dot + 1);
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII letters.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The headless test comes before the device is asked for, because asking for it opens it on first
// use.
bool playsAloud() {
    const Engine* e = Engine::currentOrNull();
    return e && !e->config().headless && AudioDevice::current().kind() == AudioBackendKind::OpenAL;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::synthesized(std::string name, int channels, int sampleRate, std::size_t frames,
                                                  Synthesizer make) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels = channels;
    clip->sampleRate = sampleRate;
    // A negative channel count becomes 0 here; converted straight to size_t it would ask for an
    // enormous buffer.
    clip->samples.makeLater(frames * static_cast<std::size_t>(std::max(channels, 0)), std::move(make));
    return readyToPlay(clip);
}

// Hands back the very reference it was given, null included, so the result lives no longer than
// the caller's pointer.
const std::shared_ptr<AudioClip>& AudioClip::readyToPlay(const std::shared_ptr<AudioClip>& clip) {
    if (clip && clip->samples.pending() && playsAloud()) clip->samples.makeNow();
    return clip;
}

// Atomic, so clips made on different threads get different numbers. The sound device keys its
// buffers by them.
std::uint64_t AudioClip::nextId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}

// Walks the file's chunks, noting the format fields and where the data lies, and converts only
// after the walk. The two chunks may therefore come in either order, with others between them.
std::shared_ptr<AudioClip> AudioClip::fromWav(const std::vector<std::uint8_t>& bytes, std::string* error) {
    const std::uint8_t* d = bytes.data();
    const std::size_t n = bytes.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) {
        setError(error, "not a WAV file");
        return nullptr;
    }
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    while (pos + 8 <= n) {
        const std::uint32_t size = le32(d + pos + 4);
        const std::size_t body = pos + 8;
        const std::size_t avail = n - body;
        if (std::memcmp(d + pos, "fmt ", 4) == 0) {
            if (size < 16 || avail < 16) {
                setError(error, "WAV format chunk too short");
                return nullptr;
            }
            format = le16(d + body);
            channels = le16(d + body + 2);
            rate = le32(d + body + 4);
            bits = le16(d + body + 14);
            // The extensible form keeps the real format code in the first two bytes of its
            // sub-format field, 24 bytes into the chunk.
            if (format == 0xFFFE && size >= 40 && avail >= 40) format = le16(d + body + 24);  // extensible
        } else if (std::memcmp(d + pos, "data", 4) == 0) {
            data = d + body;
            dataSize = std::min<std::size_t>(size, avail);  // a truncated file keeps what it has
        }
        // A chunk that claims more than is left is the last one; stopping here also keeps the next
        // step from running past the buffer.
        if (size > avail) break;
        // Chunks are padded to an even length: one of 5 bytes with its body at 20 is followed by
        // the next at 26.
        pos = body + size + (size & 1u);
    }
    if (format == 0 || !data) {
        setError(error, "WAV file without format or data");
        return nullptr;
    }
    // Must come before the frame size is worked out, which is a divisor below and would be 0
    // without channels.
    if (channels < 1 || channels > 8 || rate == 0 || rate > 384000) {
        setError(error, "WAV file with an unsupported channel count or rate");
        return nullptr;
    }
    const bool isFloat = format == 3;
    if (!(format == 1 || (isFloat && bits == 32)) || !(bits == 8 || bits == 16 || bits == 24 || bits == 32)) {
        setError(error, "WAV encoding not supported (PCM or 32-bit float only)");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->channels = channels;
    clip->sampleRate = static_cast<int>(rate);
    const std::size_t bytesPer = static_cast<std::size_t>(bits / 8);
    const std::size_t frameBytes = bytesPer * static_cast<std::size_t>(channels);
    // Drops an incomplete last frame: 10 bytes of 16-bit stereo hold two frames of 4 bytes, so 4
    // samples.
    const std::size_t count = (dataSize / frameBytes) * static_cast<std::size_t>(channels);
    clip->samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data + i * bytesPer;
        std::int16_t v = 0;
        switch (bits) {
            // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            case 8: v = static_cast<std::int16_t>((int(p[0]) - 128) << 8); break;
            case 16: v = static_cast<std::int16_t>(le16(p)); break;
            // Keeps the upper two of three bytes; the top one is read as signed to carry the sign.
            case 24: v = static_cast<std::int16_t>((int(p[1]) | (int(std::int8_t(p[2])) << 8))); break;
            case 32:
                if (isFloat) {
                    float f;
                    std::uint32_t u = le32(p);
                    std::memcpy(&f, &u, 4);
                    // NaN passes through a clamp unchanged and can't be rounded to an integer, so
                    // non-finite samples become silence.
                    v = toInt16(std::isfinite(f) ? f : 0.0f);
                } else {
                    v = static_cast<std::int16_t>(static_cast<std::int32_t>(le32(p)) >> 16);
                }
                break;
        }
        clip->samples[i] = v;
    }
    keepAtMostStereo(*clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromOgg(const std::vector<std::uint8_t>& bytes, std::string* error) {
    MemoryStream stream{&bytes, 0};
    // No close callback: the bytes belong to the caller. Once the stream is open, each way out has
    // to call ov_clear.
    ov_callbacks callbacks{memRead, memSeek, nullptr, memTell};
    OggVorbis_File vf;
    if (ov_open_callbacks(&stream, &vf, nullptr, 0, callbacks) != 0) {
        setError(error, "not an Ogg Vorbis file");
        return nullptr;
    }
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 8 || info->rate <= 0) {
        ov_clear(&vf);
        setError(error, "Ogg Vorbis stream with an unsupported layout");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->channels = info->channels;
    clip->sampleRate = static_cast<int>(info->rate);
    char buf[16384];
    int section = 0;
    for (;;) {
        // Asks for signed 16-bit samples. The result counts bytes, over all channels, and is often
        // less than the buffer holds.
        long got = ov_read(&vf, buf, sizeof buf, 0 /*little endian*/, 2, 1, &section);
        if (got == OV_HOLE) continue;  // a gap in the stream: keep reading
        if (got <= 0) break;           // end, or a damaged stream: keep what was read
        std::size_t old = clip->samples.size();
        clip->samples.resize(old + static_cast<std::size_t>(got) / 2);
        std::memcpy(clip->samples.data() + old, buf, static_cast<std::size_t>(got) / 2 * 2);
    }
    ov_clear(&vf);
    // Trims a partial frame at the end, so that the sample count is a multiple of the channels.
    const std::size_t whole = clip->samples.size() / static_cast<std::size_t>(clip->channels);
    clip->samples.resize(whole * static_cast<std::size_t>(clip->channels));
    keepAtMostStereo(*clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "cannot open " + path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string ext = lowerExtension(path);
    std::shared_ptr<AudioClip> clip;
    if (ext == "ogg" || ext == "oga")
        clip = fromOgg(bytes, error);
    else if (ext == "wav" || ext == "wave")
        clip = fromWav(bytes, error);
    else
        setError(error, "unknown sound file type: " + path);
    if (clip) {
        auto slash = path.find_last_of('/');
        // Only the part after the last slash: "sfx/motor.ogg" is named "motor.ogg".
        clip->name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::tone(float seconds, float frequency, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->channels = 1;
    clip->sampleRate = sampleRate > 0 ? sampleRate : 22050;
    // Half a second at 22050 gives 11025 frames; a negative length gives an empty clip.
    const int frames = std::max(0, static_cast<int>(std::lround(seconds * clip->sampleRate)));
    clip->samples.resize(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        clip->samples[i] = toInt16(0.4f * std::sin(6.2831853f * frequency * i / clip->sampleRate));
    return clip;
}

}  // namespace eng
