// One order of a table as the lookup pages through it: the records sorted
// by a field's values (or as stored), reached by their position in that
// order. What the table host asks of an order is what the lookup's
// requests need: how many records, where a search text starts and where
// the records that match it end, and the records at some positions.
//
// Orders over a file (Paradox, CSV) stand on a sorted index (TableIndex.h);
// orders over a database engine answer each call with queries on the
// engine's own index (SqlOrder.h). Positions are 0-based.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class TableOrder {
public:
    virtual ~TableOrder() = default;

    // The number of records; positions run from 0 to size() - 1.
    virtual uint32_t size() = 0;
    // Whether size() answers at once; false while the records of a large
    // table are still being counted (size() then waits for the count).
    virtual bool size_known() { return true; }
    // The first position whose key is not less than value's (size() when
    // none is): the first record that begins with value, or follows it.
    virtual uint32_t lower_bound(const std::string& value) = 0;
    // The end of the run of positions from lower_bound(value) whose text
    // begins with value (ignoring case), or whose number equals it.
    virtual uint32_t match_end(const std::string& value) = 0;
    // Sets records to every field of the records at positions first to
    // first + count - 1 (fewer past the end).
    virtual bool read(uint32_t first, uint32_t count, std::vector<std::vector<std::string>>& records) = 0;

    // Whether the table could not be reached since the order was made (a
    // lost connection to a database server); the calls then answer 0 and
    // no records, and error() says why.
    virtual bool failed() const { return false; }
    virtual std::string error() const { return {}; }
};

} // namespace host
