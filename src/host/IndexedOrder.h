// The orders of a table read record by record (TableSource.h): by a field,
// through its sorted index (TableIndex.h), or as stored.
#pragma once

#include "host/TableIndex.h"
#include "host/TableOrder.h"

#include <memory>

namespace host {

class IndexedOrder : public TableOrder {
public:
    // index null: the stored order. The source must outlive the order.
    IndexedOrder(TableSource& source, std::unique_ptr<TableIndex> index);

    uint32_t size() override { return m_source.record_count(); }
    uint32_t lower_bound(const std::string& value) override;
    uint32_t match_end(const std::string& value) override;
    bool read(uint32_t first, uint32_t count, std::vector<std::vector<std::string>>& records) override;

    const TableIndex* index() const { return m_index.get(); }

private:
    TableSource& m_source;
    std::unique_ptr<TableIndex> m_index;
};

} // namespace host
