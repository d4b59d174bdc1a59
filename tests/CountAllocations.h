#pragma once
// Counts every allocation of the test binary it is linked into (it replaces operator new), so a
// test can hold a frame to allocating nothing.

namespace tf::test {

// How many allocations the binary made so far.
long Allocations();

}  // namespace tf::test
