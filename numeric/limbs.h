// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace lampe {

// The limbs of a big integer, least significant first: up to kInline of
// them inside the object, more on the heap. A measured luminaire's figures
// are sums of many integers of a few limbs, which then cost no allocation.
class Limbs {
 public:
  static constexpr std::size_t kInline = 4;

  Limbs() = default;
  Limbs(std::size_t count, std::uint32_t value) { assign(count, value); }
  Limbs(const Limbs& other) { *this = other; }
  Limbs(Limbs&& other) noexcept { *this = std::move(other); }
  Limbs& operator=(const Limbs& other) {
    if (this == &other) return *this;
    if (other.size_ <= kInline && !heap_) {
      std::memcpy(inline_, other.data(), sizeof inline_);  // whole: a few moves, no loop
      size_ = other.size_;
      return *this;
    }
    assign(other.begin(), other.end());
    return *this;
  }
  Limbs& operator=(Limbs&& other) noexcept {
    if (this == &other) return *this;
    if (other.heap_) {
      heap_ = std::move(other.heap_);
      capacity_ = other.capacity_;
      size_ = other.size_;
      other.capacity_ = kInline;
      other.size_ = 0;
    } else {
      heap_.reset();
      capacity_ = kInline;
      size_ = other.size_;
      std::memcpy(inline_, other.inline_, sizeof inline_);
    }
    return *this;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint32_t* data() { return heap_ ? heap_.get() : inline_; }
  const std::uint32_t* data() const { return heap_ ? heap_.get() : inline_; }
  std::uint32_t* begin() { return data(); }
  std::uint32_t* end() { return data() + size_; }
  const std::uint32_t* begin() const { return data(); }
  const std::uint32_t* end() const { return data() + size_; }
  std::uint32_t& operator[](std::size_t i) { return data()[i]; }
  std::uint32_t operator[](std::size_t i) const { return data()[i]; }
  std::uint32_t back() const { return data()[size_ - 1]; }

  // The limbs of a 64-bit magnitude, no leading zero limb.
  void SetLow64(std::uint64_t value) {
    std::uint32_t* limbs = data();  // room for two at least
    limbs[0] = static_cast<std::uint32_t>(value);
    limbs[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = value == 0 ? 0 : (value >> 32) == 0 ? 1 : 2;
  }
  void push_back(std::uint32_t limb) {
    Reserve(size_ + 1);
    data()[size_++] = limb;
  }
  void pop_back() { --size_; }
  void assign(std::size_t count, std::uint32_t value) {
    Discard(count);
    std::fill(data(), data() + count, value);
    size_ = static_cast<std::uint32_t>(count);
  }
  void assign(const std::uint32_t* first, const std::uint32_t* last) {
    const auto count = static_cast<std::size_t>(last - first);
    if (first >= begin() && first < begin() + capacity_) {  // its own limbs
      std::copy(first, last, data());
      size_ = static_cast<std::uint32_t>(count);
      return;
    }
    Discard(count);
    std::copy(first, last, data());
    size_ = static_cast<std::uint32_t>(count);
  }

 private:
  // Room for `count` limbs, keeping those there.
  void Reserve(std::size_t count) {
    if (count <= capacity_) return;
    const std::size_t capacity = std::max<std::size_t>(count, 2 * std::size_t{capacity_});
    std::unique_ptr<std::uint32_t[]> grown(new std::uint32_t[capacity]);
    std::copy(begin(), end(), grown.get());
    heap_ = std::move(grown);
    capacity_ = static_cast<std::uint32_t>(capacity);
  }
  // Room for `count` limbs, those there lost.
  void Discard(std::size_t count) {
    if (count <= capacity_) return;
    heap_.reset(new std::uint32_t[count]);
    capacity_ = static_cast<std::uint32_t>(count);
  }

  std::uint32_t inline_[kInline] = {};
  std::unique_ptr<std::uint32_t[]> heap_;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInline;
};

}  // namespace lampe
