// The sample customer table: a deterministic table of any size for tests,
// benchmarks and the tour. Record i (0-based) of seed s is always the same:
//
//   CustNo   number  i + 1
//   Name     text    "Surname, Given I." from a hash of (s, i)
//   City     text    one of a list of cities
//   Phone    text    "(2xx) 555-xxxx"
//   Balance  number  0 to 9999.99, no zeros after the point ("8847.9")
//
// write_sample_paradox writes it as a Paradox table through pxlib;
// generated_table (TableSource.h) computes it record by record instead.
#pragma once

#include "host/TableSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// The fields of the sample table, in order.
const std::vector<TableField>& sample_fields();
// Record index of the table made with seed, field by field.
std::vector<std::string> sample_record(uint32_t index, uint32_t seed);
void sample_record(uint32_t index, uint32_t seed, std::vector<std::string>& values);
// One field of that record (0 CustNo ... 4 Balance; others empty).
void sample_field(uint32_t index, uint32_t seed, size_t field, std::string& value);

// Writes a Paradox table of records records; false with a message when the
// file cannot be written.
bool write_sample_paradox(const std::string& path, uint32_t records, uint32_t seed, std::string& error);

} // namespace host
