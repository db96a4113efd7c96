#pragma once
// The number of heap blocks that the test program holds: it replaces the global operator new
// and delete and counts them, so that a test sees whether an operation frees what it drops.

long LiveAllocations();
