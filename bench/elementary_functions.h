#pragma once

#include <string>
#include <vector>

// The calculator's elementary functions against the C library's, on the same
// arguments: each NAME has the benchmarks BM_Ours_NAME and BM_Library_NAME.
const std::vector<std::string>& ElementaryFunctionNames();
