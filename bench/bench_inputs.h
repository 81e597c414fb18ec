#pragma once

#include <string>
#include <utility>
#include <vector>

// The inputs the number-text benchmarks share with their references, made
// once from a fixed seed so that every run measures the same work.

// Numbers over the magnitudes a display shows (1e-8 to 1e30, both signs),
// each with a count of decimals from 1 to 10.
const std::vector<std::pair<double, int>>& FormattingMix();
// The same from 1e-4 to 1e7, where most results lie.
const std::vector<std::pair<double, int>>& EverydayMix();

// Texts as the display holds them when an operand is read: typed numbers,
// formatted results, constants.
const std::vector<std::string>& DisplayTexts();
