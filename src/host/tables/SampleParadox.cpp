// The sample table written as a Paradox table. pxlib writes the header and
// encodes each field; the data blocks are written here, in one pass, because
// pxlib's own record insertion looks for a free slot by reading the blocks
// already written (quadratic in the number of records).
//
// A data block holds records end to end after a 6-byte header (next block,
// previous block, offset of its last record); blocks are chained in file
// order and numbered from 1. The header then receives the counts.
#include "host/SampleTable.h"

// pxlib's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace host {
namespace {

struct FieldSpec {
    const char* name;
    char type;
    int length;
};

constexpr FieldSpec kParadoxFields[] = {
    {"CustNo", pxfLong, 4}, {"Name", pxfAlpha, 40}, {"City", pxfAlpha, 24}, {"Phone", pxfAlpha, 16},
    {"Balance", pxfNumber, 8}};
constexpr size_t kFieldCount = std::size(kParadoxFields);

// Where the header keeps what the data blocks change (little-endian).
constexpr long kMaxTableSizeAt = 0x05;  // byte: block size in KiB
constexpr long kRecordCountAt = 0x06;   // 32 bits
constexpr long kUsedBlocksAt = 0x0A;    // 16 bits, and the same at 0x0C and 0x3A
constexpr long kFileBlocksAt = 0x0C;
constexpr long kFirstBlockAt = 0x0E;
constexpr long kLastBlockAt = 0x10;
constexpr long kBlockCountCopyAt = 0x3A;
constexpr uint32_t kMaxBlocks = 0xFFFF; // block numbers are 16 bits
constexpr int kBlockHeaderBytes = 6;

void quiet_errors(pxdoc_t*, int, const char*, void*)
{
}

struct PxDocument {
    pxdoc_t* doc = PX_new3(quiet_errors, nullptr, nullptr, nullptr, nullptr);
    ~PxDocument()
    {
        if (doc)
            PX_delete(doc);
    }
};

struct File {
    FILE* handle = nullptr;
    ~File()
    {
        if (handle)
            std::fclose(handle);
    }
};

// Writes the header of an empty table; its record size and header size.
bool create_header(const std::string& path, int& record_size, int& header_size, int& table_size, std::string& error)
{
    PxDocument paradox;
    if (!paradox.doc) {
        error = "pxlib cannot start";
        return false;
    }
    // pxlib owns the field list once the file is created and frees it with the document.
    auto* fields = static_cast<pxfield_t*>(paradox.doc->malloc(paradox.doc, sizeof(pxfield_t) * kFieldCount, "fields"));
    for (size_t i = 0; i < kFieldCount; ++i) {
        fields[i].px_fname = PX_strdup(paradox.doc, kParadoxFields[i].name);
        fields[i].px_ftype = kParadoxFields[i].type;
        fields[i].px_flen = kParadoxFields[i].length;
        fields[i].px_fdc = 0;
    }
    if (PX_create_file(paradox.doc, fields, static_cast<int>(kFieldCount), path.c_str(), pxfFileTypNonIndexDB) != 0) {
        error = path + ": cannot create the Paradox table";
        return false;
    }
    PX_set_tablename(paradox.doc, "customer");
    record_size = paradox.doc->px_head->px_recordsize;
    header_size = paradox.doc->px_head->px_headersize;
    table_size = paradox.doc->px_head->px_maxtablesize;
    PX_close(paradox.doc);
    return true;
}

// The smallest block size (pxlib's choice or more) whose blocks can be numbered.
int table_size_for(uint32_t records, int record_size, int table_size)
{
    for (int size : {table_size, 4, 8, 16, 32}) {
        if (size < table_size)
            continue;
        const uint32_t per_block = static_cast<uint32_t>((size * 1024 - kBlockHeaderBytes) / record_size);
        if ((records + per_block - 1) / per_block <= kMaxBlocks)
            return size;
    }
    return 0;
}

void encode_record(pxdoc_t* doc, const std::vector<std::string>& values, char* data)
{
    char* at = data;
    for (size_t i = 0; i < kFieldCount; ++i) {
        const FieldSpec& field = kParadoxFields[i];
        if (field.type == pxfLong)
            PX_put_data_long(doc, at, field.length, static_cast<int>(std::strtol(values[i].c_str(), nullptr, 10)));
        else if (field.type == pxfNumber)
            PX_put_data_double(doc, at, field.length, std::strtod(values[i].c_str(), nullptr));
        else
            PX_put_data_alpha(doc, at, field.length, const_cast<char*>(values[i].c_str()));
        at += field.length;
    }
}

void put_u16(std::vector<char>& block, size_t at, uint32_t value)
{
    block[at] = static_cast<char>(value & 0xFF);
    block[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

bool patch(FILE* file, long at, uint32_t value, int bytes)
{
    unsigned char data[4];
    for (int i = 0; i < bytes; ++i)
        data[i] = static_cast<unsigned char>(value >> (8 * i) & 0xFF);
    return std::fseek(file, at, SEEK_SET) == 0 && std::fwrite(data, 1, static_cast<size_t>(bytes), file) == static_cast<size_t>(bytes);
}

bool patch_header(FILE* file, int table_size, uint32_t records, uint32_t blocks)
{
    return patch(file, kMaxTableSizeAt, static_cast<uint32_t>(table_size), 1) && patch(file, kRecordCountAt, records, 4)
        && patch(file, kUsedBlocksAt, blocks, 2) && patch(file, kFileBlocksAt, blocks, 2)
        && patch(file, kFirstBlockAt, blocks ? 1 : 0, 2) && patch(file, kLastBlockAt, blocks, 2)
        && patch(file, kBlockCountCopyAt, blocks, 2);
}

} // namespace

bool write_sample_paradox(const std::string& path, uint32_t records, uint32_t seed, std::string& error)
{
    int record_size = 0, header_size = 0, default_size = 0;
    if (!create_header(path, record_size, header_size, default_size, error))
        return false;
    const int table_size = table_size_for(records, record_size, default_size);
    if (table_size == 0) {
        error = path + ": " + std::to_string(records) + " records do not fit in a Paradox table";
        return false;
    }
    const size_t block_bytes = static_cast<size_t>(table_size) * 1024;
    const uint32_t per_block = static_cast<uint32_t>((block_bytes - kBlockHeaderBytes) / static_cast<size_t>(record_size));
    const uint32_t blocks = (records + per_block - 1) / per_block;
    File file;
    file.handle = std::fopen(path.c_str(), "r+b");
    PxDocument encoder;
    if (!file.handle || !encoder.doc || std::fseek(file.handle, header_size, SEEK_SET) != 0) {
        error = path + ": cannot write the Paradox table";
        return false;
    }
    std::vector<char> block(block_bytes);
    std::vector<std::string> values;
    for (uint32_t number = 1, first = 0; number <= blocks; ++number, first += per_block) {
        const uint32_t count = std::min(per_block, records - first);
        std::fill(block.begin(), block.end(), '\0');
        put_u16(block, 0, number < blocks ? number + 1 : 0);
        put_u16(block, 2, number - 1);
        put_u16(block, 4, (count - 1) * static_cast<uint32_t>(record_size));
        for (uint32_t i = 0; i < count; ++i) {
            sample_record(first + i, seed, values);
            encode_record(encoder.doc, values, block.data() + kBlockHeaderBytes + static_cast<size_t>(i) * static_cast<size_t>(record_size));
        }
        if (std::fwrite(block.data(), 1, block.size(), file.handle) != block.size()) {
            error = path + ": cannot write record " + std::to_string(first + 1);
            return false;
        }
    }
    if (!patch_header(file.handle, table_size, records, blocks) || std::fflush(file.handle) != 0) {
        error = path + ": cannot write the Paradox table's header";
        return false;
    }
    return true;
}

} // namespace host
