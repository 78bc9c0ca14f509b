#pragma once
#include <cstddef>
#include <cstdint>

// One fuzz input through the project reader and the mobile-file importer
// (both layouts), each into its own empty store.
int ProjectFuzzOne(const uint8_t* data, size_t size);
