// Writes the constant lookup tables of fix as a C++ source file. It runs at build
// time only; the program reads the written tables and never evaluates these rules.
// Each entry is the rule in IEEE double precision, scaled by 2^32 and truncated
// toward zero; a test checks the CRC-32 of every table against its published value.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLutSize = 205887;  // fix::LUT_SIZE
constexpr int kLast = kLutSize - 1;
constexpr int kPowLutSize = 56;
constexpr double kPi = 3.14159265358979323846;

std::int64_t Scale(double v) { return static_cast<std::int64_t>(v * 4294967296.0); }

std::vector<std::int64_t> GenerateSinLut() {
    std::vector<std::int64_t> t(kLutSize);
    for (int i = 0; i < kLutSize; ++i) t[static_cast<std::size_t>(i)] = Scale(std::sin(((i * kPi) * 0.5) / kLast));
    return t;
}

std::vector<std::int64_t> GenerateTanLut() {
    std::vector<std::int64_t> t(kLutSize);
    for (int i = 0; i < kLast; ++i) t[static_cast<std::size_t>(i)] = Scale(std::tan(((i * kPi) * 0.5) / kLast));
    t[kLast] = INT64_MAX;
    return t;
}

std::vector<std::int64_t> GenerateAcosLut() {
    std::vector<std::int64_t> t(kLutSize);
    for (int i = 0; i < kLutSize; ++i) {
        const float q = static_cast<float>(i) / static_cast<float>(kLast);  // single precision on purpose
        t[static_cast<std::size_t>(i)] = Scale(std::acos(static_cast<double>(q)));
    }
    return t;
}

std::vector<std::int64_t> GenerateExp2Lut() {
    std::vector<std::int64_t> t(kPowLutSize);
    for (int i = 0; i < kPowLutSize; ++i) t[static_cast<std::size_t>(i)] = Scale(std::pow(2.0, i / 55.0));
    return t;
}

std::vector<std::int64_t> GenerateLog2Lut() {
    std::vector<std::int64_t> t(kPowLutSize);
    for (int i = 0; i < kPowLutSize; ++i) t[static_cast<std::size_t>(i)] = Scale(std::log2(1.0 + i / 55.0));
    return t;
}

// Eight hexadecimal entries to a line.
void WriteTable(std::FILE* out, const char* name, const std::vector<std::int64_t>& t) {
    std::fprintf(out, "alignas(64) const std::int64_t fix::%s[%zu] = {\n", name, t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        // No table holds a negative entry, but keep the literal in range if one did.
        const bool negative = t[i] < 0;
        const auto u = negative ? 0ull - static_cast<unsigned long long>(t[i]) : static_cast<unsigned long long>(t[i]);
        std::fprintf(out, "%s%s0x%016llX", i % 8 == 0 ? "    " : " ", negative ? "-" : "", u);
        std::fputs(i + 1 == t.size() ? "\n" : ((i % 8 == 7) ? ",\n" : ","), out);
    }
    std::fputs("};\n\n", out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs(
        "// Written by fix_tables_gen at build time; do not edit.\n"
        "#include \"foundation/math/fix.h\"\n\n"
        "namespace qor {\n\n",
        out);
    WriteTable(out, "SinLut", GenerateSinLut());
    WriteTable(out, "TanLut", GenerateTanLut());
    WriteTable(out, "AcosLut", GenerateAcosLut());
    WriteTable(out, "Exp2Lut", GenerateExp2Lut());
    WriteTable(out, "Log2Lut", GenerateLog2Lut());
    std::fputs("}  // namespace qor\n", out);
    const bool ok = std::ferror(out) == 0;
    return (std::fclose(out) == 0 && ok) ? 0 : 1;
}
