// Fuzz target for the method scanner: an arbitrary method source file and
// catalogue, and the line reader under it.
//
// Input: byte 0 holds the settings (bit 0 whole catalogue, bits 1-2 the
// object name, bits 3-5 how often the rest is repeated). The rest is the
// file; a line "#catalogue" splits off the text after it as the catalogue
// (otherwise a fixed catalogue is used).
//
// Checks: the reader gives the reference lines of the file; the scanner's
// results stay within the text limit and end every line feed with a
// carriage return.
#include "FuzzPrefix.h"
#include "ReferenceLines.h"
#include "quillbox.h"
#include "quillbox/scanner/ScannerState.h"
#include "quillbox/text/LineReader.h"

#include <cstdint>
#include <cstring>

namespace {

const char* const kFuzzFile = "C:\\FUZZ.TXT";
std::string g_host_path;

const char kDefaultCatalogue[] =
    "tqOld\ntqOld(a String) Logical\ntqGetList\ntqGetList(var a tqArrayString) Logical\n"
    "tqL\ntqL(var a tqArrayLongint) Smallint\ntqD\ntqD(var d tqDynArrayLogical, e tqDynArrayString)\n";

void check_reader(const std::string& contents)
{
    quillbox::LineReader reader(kFuzzFile);
    std::vector<std::string> lines;
    quillbox::TextString line;
    while (!reader.at_end()) {
        reader.read_line(line);
        lines.emplace_back(line.c_str(), size_t(line.length()));
    }
    if (lines != fuzz_support::reference_lines(contents))
        std::abort();
}

void check_result(const char* text)
{
    const size_t length = std::strlen(text);
    if (length > size_t(quillbox::TextString::kMaxLength))
        std::abort();
    for (size_t i = 0; i < length; ++i)
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_host_path = fuzz_support::make_fuzz_prefix(kFuzzFile);
    quillbox::construct_method_scanner();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const kObjects[] = {"Main", "", "btn", "MAIN"};
    const uint8_t settings = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string catalogue = kDefaultCatalogue;
    const size_t split = rest.find("\n#catalogue\n");
    if (split != std::string_view::npos)
        catalogue.assign(rest.substr(split + 12));
    const std::string source = fuzz_support::repeated(rest.substr(0, split), settings >> 3);

    fuzz_support::write_host_file(g_host_path, source);
    check_reader(source);
    check_result(SCANFORMETHODS(kFuzzFile, catalogue.c_str(), kObjects[(settings >> 1) & 3], settings & 1));
    check_result(GETTYPEMETHOD());
    return 0;
}
