#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A fuzzer's input read front to back: bytes past its end read as 0, and a
// text takes what is left when it asks for more.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool atEnd() const { return next_ >= size_; }
    std::uint8_t byte() { return atEnd() ? 0 : data_[next_++]; }
    std::string text(std::size_t length)
    {
        const std::size_t n = std::min(length, size_ - std::min(next_, size_));
        std::string t(reinterpret_cast<const char*>(data_ + next_), n);
        next_ += n;
        return t;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

} // namespace fuzz
