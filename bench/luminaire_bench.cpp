// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Opening a measured luminaire's file with a full table (C 0–360° every 5°,
// γ 0–180° every 1°, 13,213 intensities with two or three decimals) and working out every
// figure, against reading its numbers with std::from_chars alone, in the
// same run (bench/luminaire.sh turns them into a ratio with its limit).
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "luminaire/figures.h"
#include "luminaire/readers.h"

namespace {

// An asymmetric spot of the whole circle, its intensities with three decimals.
const std::string& FullTable() {
  static const std::string text = [] {
    std::string t = "IESNA:LM-63-2002\n[LUMINAIRE] bench\nTILT=NONE\n1 -1 1 181 73 1 2 0 0 0\n1 1 40\n";
    for (int g = 0; g <= 180; ++g) t += std::to_string(g) + (g % 10 == 9 ? "\n" : " ");
    t += "\n";
    for (int c = 0; c <= 360; c += 5) t += std::to_string(c) + " ";
    t += "\n";
    for (int c = 0; c <= 360; c += 5) {
      for (int g = 0; g <= 180; ++g) {
        const int value = g < 60 ? 1000000 - g * 15000 - c * 7 : (g < 120 ? 90000 - (g - 60) * 1400 : 0);
        t += std::to_string(value / 1000) + "." + std::to_string(100 + value % 1000).substr(1) + " ";
      }
      t += "\n";
    }
    return t;
  }();
  return text;
}

void BM_LuminaireNumbersWithFromChars(benchmark::State& state) {
  const std::string& text = FullTable();
  const char* const end = text.data() + text.size();
  for (auto _ : state) {
    double sum = 0;
    for (const char* p = text.data() + text.find("TILT"); p < end;) {
      while (p < end && (*p == ' ' || *p == '\n' || (*p >= 'A' && *p <= 'Z') || *p == '=')) ++p;
      double value = 0;
      const auto [next, error] = std::from_chars(p, end, value);
      if (error != std::errc()) {
        ++p;
        continue;
      }
      sum += value;
      p = next;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_LuminaireNumbersWithFromChars);

void BM_LuminaireOpenedWithEveryFigure(benchmark::State& state) {
  const std::string& text = FullTable();
  for (auto _ : state) {
    const lampe::luminaire::Measured file = lampe::luminaire::ReadIes(text, lampe::Untranslated());
    const lampe::luminaire::Distribution distribution = lampe::luminaire::DistributionOf(file);
    benchmark::DoNotOptimize(lampe::luminaire::FiguresOf(file, distribution));
  }
}
BENCHMARK(BM_LuminaireOpenedWithEveryFigure)->Unit(benchmark::kMillisecond);

}  // namespace
