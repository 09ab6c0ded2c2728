/*
 * An owning array whose buffer and length are kept in step: count_ is 0 exactly when elements_ is
 * null. Copying, filling from a list or vector and sizing by count all pass through Assign, while
 * moves hand over the buffer and leave the source empty. Indexing does no range check, so the
 * caller keeps the index below size().
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Data {

// Fixed-size owned array: allocated once with its final length. A new length
// means a new buffer. Copies are deep (nested arrays included).
template <typename T>
class Array {
public:
    Array() = default;
    // The source's count is set to 0 along with its lost buffer; otherwise its end() would point
    // past a null pointer.
    Array(Array&& other) noexcept
        : elements_(std::move(other.elements_)), count_(std::exchange(other.count_, 0)) {}
    Array(const Array& other) { *this = other; }
    // Braces prefer this constructor: for int elements, {5} holds the one value 5, while a count
    // of 5 in parentheses gives five zeros.
    Array(std::initializer_list<T> list) { Assign(list.begin(), list.size()); }
    explicit Array(const std::vector<T>& vector) { Assign(vector.data(), vector.size()); }
    // Value-initialised elements.
    explicit Array(std::uint32_t count) { Assign(nullptr, count); }

    Array& operator=(const Array& other) {
        if (this != &other) Assign(other.elements_.get(), other.count_);
        return *this;
    }
    Array& operator=(Array&& other) noexcept {
        elements_ = std::move(other.elements_);
        count_ = std::exchange(other.count_, 0);
        return *this;
    }
    Array& operator=(std::initializer_list<T> list) {
        Assign(list.begin(), list.size());
        return *this;
    }

    std::uint32_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    T* data() { return elements_.get(); }
    const T* data() const { return elements_.get(); }
    T& operator[](std::size_t i) { return elements_[i]; }
    const T& operator[](std::size_t i) const { return elements_[i]; }
    T* begin() { return data(); }
    T* end() { return data() + count_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + count_; }

    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

    friend bool operator==(const Array& a, const Array& b) {
        if (a.count_ != b.count_) return false;
        for (std::uint32_t i = 0; i < a.count_; ++i) {
            if (!(a.elements_[i] == b.elements_[i])) return false;
        }
        return true;
    }

private:
    // New value-initialised buffer first, then the old one is released, then the copy.
    template <typename Source>
    void Assign(Source source, std::size_t count) {
        // The new buffer is filled before it replaces the old one. If an allocation or an element
        // copy throws, the array keeps its former contents.
        std::unique_ptr<T[]> buffer = count ? std::make_unique<T[]>(count) : nullptr;
        if (source) {
            for (std::size_t i = 0; i < count; ++i) buffer[i] = source[i];
        }
        elements_ = std::move(buffer);
        count_ = static_cast<std::uint32_t>(count);
    }
    // Gives the bare null a pointer type, since the general version has to compile source[i] even
    // when there is nothing to copy.
    void Assign(std::nullptr_t, std::size_t count) { Assign(static_cast<const T*>(nullptr), count); }

    std::unique_ptr<T[]> elements_;
    std::uint32_t count_ = 0;
};

}  // namespace Data

namespace game {

// All inner elements, outer order first, inner order second.
std::vector<int> FlattenIntArrays(const Data::Array<Data::Array<int>>& arrays);

}  // namespace game
