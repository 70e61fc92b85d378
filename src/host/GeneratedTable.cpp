// The sample table as a source computed on demand: each record is made
// from its index when it is read, so a table of ten million records takes
// no memory of its own.
#include "host/SampleTable.h"

namespace host {
namespace {

class GeneratedTable : public TableSource {
public:
    GeneratedTable(uint32_t records, uint32_t seed)
        : m_records(records)
        , m_seed(seed)
    {
    }

    const std::vector<TableField>& fields() const override { return sample_fields(); }
    uint32_t record_count() const override { return m_records; }
    bool read_record(uint32_t record, std::vector<std::string>& values) override
    {
        if (record >= m_records)
            return false;
        sample_record(record, m_seed, values);
        return true;
    }
    bool read_field(uint32_t record, size_t field, std::string& value) override
    {
        if (record >= m_records || field >= sample_fields().size())
            return false;
        sample_field(record, m_seed, field, value);
        return true;
    }

private:
    uint32_t m_records;
    uint32_t m_seed;
};

} // namespace

std::unique_ptr<TableSource> generated_table(uint32_t records, uint32_t seed)
{
    return std::make_unique<GeneratedTable>(records, seed);
}

} // namespace host
