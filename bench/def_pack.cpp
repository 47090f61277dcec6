// Packing definitions through their describe lines against a packer written by
// hand for the same 30-field type, producing the same bytes (target: 1.3x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_ratios.h"
#include "data/defs/def_type_registry.h"

namespace bench_fixture {

using namespace qor;

// One definition type covering the value kinds that both packers must encode: fixed-point numbers,
// integers, flags, texts, references, a vector and integer lists. Its 30 fields are written out
// again by name in HandPack, so a field added here must be added there too.
struct Wide : QorChunk {
    fix f0, f1, f2, f3, f4, f5, f6, f7, f8, f9;
    std::int32_t i0 = 1, i1 = 2, i2 = 3, i3 = 4, i4 = 5, i5 = 6;
    bool b0 = true, b1 = false, b2 = true, b3 = false;
    // s2 gets no initial value while s3 holds an empty text, which keeps null and empty apart as
    // two cases to encode.
    QorString s0 = std::string("alpha"), s1 = std::string("beta"), s2, s3 = std::string(), s4 = std::string("e");
    QorChunkRef<Wide> r0, r1;
    FVector3 v0;
    std::vector<std::int32_t> l0, l1;
};

}  // namespace bench_fixture

// The order of this list matters: HandPack writes the same names in the same order after "id", and
// main refuses to run the benchmarks once the bytes differ.
QOR_DEF(bench_fixture::Wide, "Bench.Wide", qor::QorChunk, QOR_FIELD(f0), QOR_FIELD(f1), QOR_FIELD(f2), QOR_FIELD(f3),
        QOR_FIELD(f4), QOR_FIELD(f5), QOR_FIELD(f6), QOR_FIELD(f7), QOR_FIELD(f8), QOR_FIELD(f9), QOR_FIELD(i0),
        QOR_FIELD(i1), QOR_FIELD(i2), QOR_FIELD(i3), QOR_FIELD(i4), QOR_FIELD(i5), QOR_FIELD(b0), QOR_FIELD(b1),
        QOR_FIELD(b2), QOR_FIELD(b3), QOR_FIELD(s0), QOR_FIELD(s1), QOR_FIELD(s2), QOR_FIELD(s3), QOR_FIELD(s4),
        QOR_FIELD(r0), QOR_FIELD(r1), QOR_FIELD(v0), QOR_FIELD(l0), QOR_FIELD(l1));

namespace {

using namespace bench_fixture;

std::vector<std::shared_ptr<Wide>> MakeDefs() {
    std::vector<std::shared_ptr<Wide>> defs;
    for (int n = 0; n < 10000; ++n) {
        auto d = QorConstruct<Wide>();
        d->id = "wide-" + std::to_string(n);
        d->f3 = fix(n);
        d->i2 = n;
        // The modulo lets definitions share dependency ids: n = 7 and n = 57 both refer to
        // "dep-7".
        d->r0.assetGUID = "dep-" + std::to_string(n % 50);
        d->l0 = {n, n + 1, n + 2};
        defs.push_back(d);
    }
    return defs;
}

// Built on the first call and kept. The check in main makes that call, so construction falls
// outside the timed loops.
const std::vector<std::shared_ptr<Wide>>& Defs() {
    static const auto defs = MakeDefs();
    return defs;
}

// The same bytes, field by field, without the descriptors.
std::vector<std::uint8_t> HandPack(const Wide& d) {
    QorDefPacker p;
    // 31 entries are the 30 listed fields plus "id". The count precedes the entries, so it must
    // change with them.
    p.Table(31);
    auto str = [&](const char* name, const QorString& s) {
        p.Str(name);
        s ? p.Str(*s) : p.Nil();
    };
    // A valid reference goes to two places: its id is added to the header's dependencies, and the
    // field itself is written to the body, valid or not.
    auto ref = [&](const char* name, const QorChunkRef<Wide>& r) {
        if (r.isValid()) p.header.AddDefDependency(r.assetGUID);
        str(name, r.assetGUID);
    };
    // Lists become tables with keys counted from 1: {7, 8, 9} gives the pairs 1-7, 2-8, 3-9. An
    // empty list still writes its name and a table of size 0.
    auto list = [&](const char* name, const std::vector<std::int32_t>& l) {
        p.Str(name);
        p.Table(l.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            p.Int(static_cast<std::int64_t>(i + 1));
            p.Int(l[i]);
        }
    };
    str("id", d.id);
    // Values and names are paired by index, so both arrays must keep the same order and length.
    const fix* fs[] = {&d.f0, &d.f1, &d.f2, &d.f3, &d.f4, &d.f5, &d.f6, &d.f7, &d.f8, &d.f9};
    const char* fn[] = {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"};
    for (int i = 0; i < 10; ++i) {
        p.Str(fn[i]);
        p.Fix(*fs[i]);
    }
    const std::int32_t* is[] = {&d.i0, &d.i1, &d.i2, &d.i3, &d.i4, &d.i5};
    const char* in[] = {"i0", "i1", "i2", "i3", "i4", "i5"};
    for (int i = 0; i < 6; ++i) {
        p.Str(in[i]);
        p.Int(*is[i]);
    }
    const bool* bs[] = {&d.b0, &d.b1, &d.b2, &d.b3};
    const char* bn[] = {"b0", "b1", "b2", "b3"};
    for (int i = 0; i < 4; ++i) {
        p.Str(bn[i]);
        p.Bool(*bs[i]);
    }
    str("s0", d.s0);
    str("s1", d.s1);
    str("s2", d.s2);
    str("s3", d.s3);
    str("s4", d.s4);
    ref("r0", d.r0);
    ref("r1", d.r1);
    p.Str("v0");
    p.out.WriteByte('v');
    p.out.WriteByte(2);
    p.out.WriteInt64(d.v0.x.RawValue());
    p.out.WriteInt64(d.v0.y.RawValue());
    p.out.WriteInt64(d.v0.z.RawValue());
    list("l0", d.l0);
    list("l1", d.l1);
    // The header can only be written now, because the ref calls above were still adding
    // dependencies to it. The body waited in its own buffer and is appended after the version and
    // header.
    BinaryWriter w;
    w.WriteInt32(QorDefFormatVersion);
    p.header.Write(w);
    w.WriteBytes(p.out.Buffer().data(), p.out.Size());
    return w.Take();
}

void BM_PackByHand(benchmark::State& s) {
    for (auto _ : s) {
        // Summing the sizes gives every packed buffer a use, and the sum is then kept from being
        // optimized away.
        std::size_t bytes = 0;
        for (const auto& d : Defs()) bytes += HandPack(*d).size();
        benchmark::DoNotOptimize(bytes);
    }
}
void BM_PackByDescriptors(benchmark::State& s) {
    for (auto _ : s) {
        std::size_t bytes = 0;
        for (const auto& d : Defs()) bytes += QorPackDefinition(*d).size();
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(BM_PackByHand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackByDescriptors)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Both packers must write the same bytes, or the ratio compares different work.
    for (const auto& d : Defs())
        if (HandPack(*d) != QorPackDefinition(*d)) {
            std::fprintf(stderr, "the hand-written packer differs from the descriptors\n");
            return EXIT_FAILURE;
        }
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"pack 10,000 definitions", "BM_PackByDescriptors", "BM_PackByHand", 1.3}},
                                     qor::bench::RatioTime::ThreadCpu);
}
