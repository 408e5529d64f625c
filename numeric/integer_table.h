// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "numeric/big_int.h"

namespace lampe {

// A table of exact integers, row by row, held in 64-bit machine integers
// while every one of them fits (the intensities of every photometric file in
// use do) and in big integers from the first that does not: a file's table
// of thousands of values then costs one allocation, and sums over it run on
// machine integers.
class IntegerTable {
 public:
  IntegerTable() = default;
  IntegerTable(std::size_t rows, std::size_t columns) : rows_(rows), columns_(columns), small_(rows * columns, 0) {}

  std::size_t Rows() const { return rows_; }
  std::size_t Columns() const { return columns_; }

  void Set(std::size_t row, std::size_t column, const BigInt& value);
  // The first `count` values, row after row, times `factor`.
  void MultiplyFirst(std::size_t count, const BigInt& factor);
  BigInt At(std::size_t row, std::size_t column) const {
    const std::size_t i = row * columns_ + column;
    return IsSmall() ? BigInt(small_[i]) : big_[i];
  }
  std::vector<BigInt> Row(std::size_t row) const;

  // Whether every value is a machine integer, and then a row's values.
  bool IsSmall() const { return big_.empty(); }
  const std::int64_t* SmallRow(std::size_t row) const { return small_.data() + row * columns_; }
  // The bits of the widest magnitude.
  int WidestBits() const;

 private:
  void MakeBig();

  std::size_t rows_ = 0, columns_ = 0;
  std::vector<std::int64_t> small_;  // while every value fits
  std::vector<BigInt> big_;          // every value, once one does not
};

}  // namespace lampe
