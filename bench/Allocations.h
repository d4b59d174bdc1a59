#pragma once
// Counts the allocations of the benchmark program (its operator new), so a benchmark can say how
// many its work makes. The benchmarks run on one thread.

namespace tf::bench {

long Allocations();

}  // namespace tf::bench
