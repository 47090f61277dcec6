/*
 * Runs tweens and sequences kept in reusable slots, writing values through the caller's getters
 * and setters. A factory method wraps the target in a Body and passes it to Add, whose handle is
 * checked by Find on later calls. Update advances the top-level tweens; ApplyAt splits their time
 * into a loop and a local time, and ApplyLoop eases that for the body or for a sequence's
 * children. Unless a start was fixed earlier, it is read when the tween first runs. Setters may
 * call back into the library, so slots freed during Update are recycled only at its end.
 */
#include "platform/tween/qor_tween.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qor::tween {
namespace {

constexpr std::uint32_t kNone = UINT32_MAX;

// Libraries in creation order; the last is the instance. Main thread only.
std::vector<QorTween*>& Libraries() {
    static std::vector<QorTween*> libraries;
    return libraries;
}

// Per-type arithmetic of the value tweens; ints round to the nearest value.
float Offset(float start, float change, float f) { return start + change * f; }
// Only the scaled change is rounded: start 10, change 5 and f 0.5 give 10 + lround(2.5) = 13,
// because lround takes halves away from zero.
int Offset(int start, int change, float f) {
    return start + static_cast<int>(std::lround(static_cast<float>(change) * f));
}
Vector2 Offset(Vector2 s, Vector2 c, float f) { return {s.x + c.x * f, s.y + c.y * f}; }
Vector3 Offset(Vector3 s, Vector3 c, float f) { return {s.x + c.x * f, s.y + c.y * f, s.z + c.z * f}; }
Vector4 Offset(Vector4 s, Vector4 c, float f) { return {s.x + c.x * f, s.y + c.y * f, s.z + c.z * f, s.w + c.w * f}; }
Color Offset(Color s, Color c, float f) { return {s.r + c.r * f, s.g + c.g * f, s.b + c.b * f, s.a + c.a * f}; }

float Sub(float a, float b) { return a - b; }
int Sub(int a, int b) { return a - b; }
Vector2 Sub(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
Vector3 Sub(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector4 Sub(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

template <typename T>
T Sum(T a, T b) {
    return Offset(a, b, 1.0f);
}

// Reduces a turn to -180..180: 350 becomes -10 and -270 becomes 90. A half turn keeps its sign.
float ShortestDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

const char* ScrambleSet(ScrambleMode mode) {
    switch (mode) {
        case ScrambleMode::Uppercase: return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        case ScrambleMode::Lowercase: return "abcdefghijklmnopqrstuvwxyz";
        case ScrambleMode::Numerals: return "0123456789";
        // No custom set is ever passed in, so custom falls back to every character.
        default: return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    }
}

// UTF-8 continuation bytes have the top bits 10. Stopping at the next byte without them keeps
// multi-byte characters whole.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte length of the UTF-8 character at i (bounded by the text).
std::size_t CharLength(const std::string& s, std::size_t i) {
    std::size_t n = 1;
    while (i + n < s.size() && IsContinuation(s[i + n])) ++n;
    return n;
}

// Byte length of the rich-text tag at i, or 0 when none starts there.
std::size_t TagLength(const std::string& s, std::size_t i) {
    // A '<' without a later '>' is no tag and is typed as an ordinary character. For "<b>" the
    // result is 3.
    if (s[i] != '<') return 0;
    const std::size_t close = s.find('>', i + 1);
    return close == std::string::npos ? 0 : close - i + 1;
}

}  // namespace

// What a tween does to its target, apart from timing. The library calls Start once before the
// first Apply, except after a successful MakeFrom, which has already prepared the start.
// ApplyStart is valid only after one of the two.
struct QorTween::Body {
    virtual ~Body() = default;
    // Reads the start value; with relative the end becomes start + end.
    virtual void Start(bool relative) = 0;
    // Writes the value at progress f (already eased) of loop `loop` (for
    // incremental loops, 0 otherwise).
    virtual void Apply(float f, int loop) = 0;
    virtual void ApplyStart() = 0;
    // Turns the tween around now; false when the kind cannot.
    virtual bool MakeFrom(bool) { return false; }
};

// Moves one value from start to end. The change is computed once, so Apply needs no further read
// of the target, and whatever else writes the target in between is overwritten.
template <typename T>
struct QorTween::ValueBody final : Body {
    ValueBody(Getter<T> g, Setter<T> s, T e, bool angles)
        : get(std::move(g)), set(std::move(s)), end(e), shortest(angles) {}

    void Start(bool relative) override {
        // With a fixed start neither the getter nor the relative flag is used, so the end stays as
        // given.
        if (!fixedStart) {
            start = get();
            if (relative) end = Sum(start, end);
        }
        change = Sub(end, start);
        if constexpr (std::is_same_v<T, Vector3>) {
            // The target is still reached as an orientation, but the written angle may differ from
            // end by full turns: 10 to 350 has the change -20 and finishes at -10.
            if (shortest) change = {ShortestDegrees(change.x), ShortestDegrees(change.y), ShortestDegrees(change.z)};
        }
    }
    // The loop number adds whole changes: start 0, change 4, loop 2 and f 0.5 write 10.
    void Apply(float f, int loop) override { set(Offset(start, change, f + static_cast<float>(loop))); }
    void ApplyStart() override { set(start); }
    // Swaps the ends and writes the new start at once. If the target is at 10 and end is 4, the
    // tween runs from 4 to 10, or from 14 to 10 when relative. A start that is already fixed is
    // refused, so a second call cannot swap back.
    bool MakeFrom(bool relative) override {
        if (fixedStart) return false;
        const T present = get();
        start = relative ? Sum(present, end) : end;
        end = present;
        // Must be set before Start, which would otherwise read the target again and lose the
        // swapped start.
        fixedStart = true;
        Start(false);
        set(start);
        return true;
    }

    Getter<T> get;
    Setter<T> set;
    T start{};
    T end{};
    T change{};
    bool shortest = false;
    bool fixedStart = false;
};

// Swings around the start value and comes back to it. vibrato counts half swings, elasticity
// scales those against the punch direction, and 1 - f shrinks them to 0. With vibrato 2,
// elasticity 0.5 and f = 0.75 the sine is -1, so the offset is -0.5 * 0.25 = -0.125 of the punch.
struct QorTween::PunchBody final : Body {
    void Start(bool) override { start = get(); }
    void Apply(float f, int) override {
        constexpr float kPi = 3.14159265358979f;
        float swing = std::sin(f * kPi * static_cast<float>(vibrato));
        if (swing < 0.0f) swing *= elasticity;
        set(Offset(start, punch, swing * (1.0f - f)));
    }
    void ApplyStart() override { set(start); }

    Getter<Vector3> get;
    Setter<Vector3> set;
    Vector3 punch;
    int vibrato = 1;
    float elasticity = 1.0f;
    Vector3 start;
};

// Walks in straight lines through offsets prepared by Shake, so replaying a loop repeats the same
// path. points needs at least two entries, or there would be no segment to walk.
struct QorTween::ShakeBody final : Body {
    void Start(bool) override { start = get(); }
    void Apply(float f, int) override {
        const std::size_t segments = points.size() - 1;
        const float at = f * static_cast<float>(segments);
        std::size_t k = static_cast<std::size_t>(at);
        // At f = 1 the index would be the last point, which has no successor. Staying in the last
        // segment with frac 1 gives that same point.
        if (k >= segments) k = segments - 1;
        const float frac = at - static_cast<float>(k);
        const Vector3 offset = Offset(points[k], Sub(points[k + 1], points[k]), frac);
        set(Sum(start, offset));
    }
    void ApplyStart() override { set(start); }

    Getter<Vector3> get;
    Setter<Vector3> set;
    // Offsets at the segment ends; the first and the last are 0.
    std::vector<Vector3> points;
    Vector3 start;
};

// Types text character by character. Progress counts visible characters, not bytes, and tags take
// no time when richText is set.
struct QorTween::TypeBody final : Body {
    explicit TypeBody(QorTween& lib) : library(lib) {}

    void Start(bool) override {
        startText = get();
        visible = 0;
        for (std::size_t i = 0; i < end.size();) {
            const std::size_t tag = richText ? TagLength(end, i) : 0;
            if (tag == 0) ++visible;
            i += tag != 0 ? tag : CharLength(end, i);
        }
        // Covers the longest result, the end text plus either the start text or one byte for each
        // scrambled character, so Apply can reuse the buffer.
        text.reserve(end.size() + startText.size() + visible);
    }
    void Apply(float f, int) override {
        // The product is cut down, so a character appears only once it is fully reached: half of 5
        // characters shows 2.
        const std::size_t typed =
            f >= 1.0f ? visible : std::min(visible, static_cast<std::size_t>(f * static_cast<float>(visible)));
        text.clear();
        std::size_t shown = 0;
        std::size_t i = 0;
        while (i < end.size() && shown < typed) {
            // A tag is copied whole and not counted, so no half-written tag reaches the setter.
            const std::size_t tag = richText ? TagLength(end, i) : 0;
            const std::size_t len = tag != 0 ? tag : CharLength(end, i);
            text.append(end, i, len);
            if (tag == 0) ++shown;
            i += len;
        }
        // Tags right after the typed part (a closing one above all) show at once.
        for (std::size_t tag = 0; richText && typed > 0 && i < end.size() && (tag = TagLength(end, i)) != 0; i += tag)
            text.append(end, i, tag);
        if (scramble != ScrambleMode::None) {
            const std::string_view chars = ScrambleSet(scramble);
            for (std::size_t k = typed; k < visible; ++k) {
                // Draws from the library's shared generator, so a scrambled text also changes the
                // numbers that later shakes get. The min below keeps the index inside the set
                // should the product round up.
                const auto pick = static_cast<std::size_t>(library.NextRandom() * static_cast<float>(chars.size()));
                text.push_back(chars[std::min(pick, chars.size() - 1)]);
            }
        } else {
            // The start text shows on beyond the typed characters.
            std::size_t at = 0;
            // Skips as many start characters as were typed, in whole UTF-8 characters: start
            // "abcd" and end "WXYZ" with 2 typed show "WXcd".
            for (std::size_t k = 0; k < typed && at < startText.size(); ++k) at += CharLength(startText, at);
            if (at < startText.size()) text.append(startText, at);
        }
        set(text);
    }
    void ApplyStart() override { set(startText); }

    QorTween& library;
    Getter<std::string> get;
    Setter<std::string> set;
    std::string end;
    bool richText = true;
    ScrambleMode scramble = ScrambleMode::None;
    std::string startText;
    std::string text;
    std::size_t visible = 0;
};

// One slot, holding a tween or a sequence. It lives behind a unique_ptr, so references to it
// survive growth of nodes_ when a setter creates tweens. A sequence has steps and no body; a plain
// tween has a body and no steps.
struct QorTween::Node {
    struct Step {
        std::uint32_t index;  // kNone for an interval
        double start;
    };

    // Goes up each time the slot is reused, which makes handles to its earlier twens fail in Find.
    std::uint32_t generation = 0;
    std::uint32_t parent = kNone;
    // The update count at creation; Update uses it to pass over tweens made while it runs.
    std::uint64_t born = 0;
    bool alive = false;
    bool sequence = false;
    bool started = false;
    bool complete = false;
    bool paused = false;
    bool autoKill = true;
    bool relative = false;
    // Separates a sequence without an ease, which plays linearly, from one that was given a code.
    bool easeSet = false;
    int ease = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0.0f;
    double duration = 0.0;
    // Time since the tween began waiting, its delay included.
    double position = 0.0;
    std::unique_ptr<Body> body;
    std::vector<Step> steps;
};

QorTween::QorTween(TweenCapacity capacity, std::uint64_t seed) : random_(seed) {
    // Reserves slots for both kinds together, as they share nodes_. This is no limit: Add creates
    // more when none is free.
    const auto total = static_cast<std::size_t>(capacity.tweens + capacity.sequences);
    nodes_.reserve(total);
    free_.reserve(total);
    pendingFree_.reserve(total);
    Libraries().push_back(this);
}

// Removing itself from the list makes the newest remaining library the instance.
QorTween::~QorTween() { std::erase(Libraries(), this); }

QorTween* QorTween::instance() { return Libraries().empty() ? nullptr : Libraries().back(); }

// Reuses a free slot before making a new one. All settings return to their defaults, but the
// generation moves on and the steps vector keeps its memory. A duration that is not positive
// becomes 0.
TweenHandle QorTween::Add(std::unique_ptr<Body> body, float duration, bool sequence) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back(std::make_unique<Node>());
    }
    Node& n = *nodes_[index];
    const std::uint32_t generation = n.generation + 1;
    std::vector<Node::Step> steps = std::move(n.steps);
    n = Node{};
    n.steps = std::move(steps);
    n.steps.clear();
    n.generation = generation;
    n.alive = true;
    n.sequence = sequence;
    n.born = updates_;
    n.duration = duration > 0.0f ? duration : 0.0;
    n.body = std::move(body);
    ++alive_;
    return {index, generation};
}

QorTween::Node* QorTween::Find(TweenHandle h) {
    if (h.index >= nodes_.size()) return nullptr;
    Node& n = *nodes_[h.index];
    // A handle counts only while its tween is alive and the slot has not been reused. The public
    // methods rely on this to ignore old handles.
    return n.alive && n.generation == h.generation ? &n : nullptr;
}

const QorTween::Node* QorTween::Find(TweenHandle h) const { return const_cast<QorTween*>(this)->Find(h); }

template <typename T>
TweenHandle QorTween::Value(Getter<T> get, Setter<T> set, T end, float duration, bool angles) {
    return Add(std::make_unique<ValueBody<T>>(std::move(get), std::move(set), end, angles), duration, false);
}

template <typename T>
TweenHandle QorTween::Fixed(Setter<T> set, T start, T end, float duration) {
    // The getter can stay empty because fixedStart keeps both Start and MakeFrom from calling it.
    auto body = std::make_unique<ValueBody<T>>(Getter<T>{}, std::move(set), end, false);
    body->start = start;
    body->fixedStart = true;
    return Add(std::move(body), duration, false);
}

// clang-format off
TweenHandle QorTween::To(Getter<float> g, Setter<float> s, float e, float d) { return Value(std::move(g), std::move(s), e, d, false); }
TweenHandle QorTween::To(Getter<int> g, Setter<int> s, int e, float d) { return Value(std::move(g), std::move(s), e, d, false); }
TweenHandle QorTween::To(Getter<Vector2> g, Setter<Vector2> s, Vector2 e, float d) { return Value(std::move(g), std::move(s), e, d, false); }
TweenHandle QorTween::To(Getter<Vector3> g, Setter<Vector3> s, Vector3 e, float d) { return Value(std::move(g), std::move(s), e, d, false); }
TweenHandle QorTween::To(Getter<Vector4> g, Setter<Vector4> s, Vector4 e, float d) { return Value(std::move(g), std::move(s), e, d, false); }
TweenHandle QorTween::To(Getter<Color> g, Setter<Color> s, Color e, float d) { return Value(std::move(g), std::move(s), e, d, false); }
TweenHandle QorTween::RotateTo(Getter<Vector3> g, Setter<Vector3> s, Vector3 e, float d) { return Value(std::move(g), std::move(s), e, d, true); }
TweenHandle QorTween::FromTo(Setter<Vector2> s, Vector2 a, Vector2 b, float d) { return Fixed(std::move(s), a, b, d); }
TweenHandle QorTween::FromTo(Setter<Vector3> s, Vector3 a, Vector3 b, float d) { return Fixed(std::move(s), a, b, d); }
TweenHandle QorTween::FromTo(Setter<Vector4> s, Vector4 a, Vector4 b, float d) { return Fixed(std::move(s), a, b, d); }
TweenHandle QorTween::FromTo(Setter<Color> s, Color a, Color b, float d) { return Fixed(std::move(s), a, b, d); }
// clang-format on

TweenHandle QorTween::Punch(Getter<Vector3> get, Setter<Vector3> set, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
    auto body = std::make_unique<PunchBody>();
    body->get = std::move(get);
    body->set = std::move(set);
    body->punch = punch;
    // At least one half swing is needed, as 0 would make the sine 0 throughout.
    body->vibrato = vibrato < 1 ? 1 : vibrato;
    body->elasticity = elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity);
    return Add(std::move(body), duration, false);
}

TweenHandle QorTween::Shake(Getter<Vector3> get, Setter<Vector3> set, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    auto body = std::make_unique<ShakeBody>();
    body->get = std::move(get);
    body->set = std::move(set);
    // vibrato is a rate per second: 10 over 0.5 seconds gives 5 segments. The limits 1 and 10000
    // keep the point list non-empty and bounded.
    const float jumps = std::round(static_cast<float>(vibrato) * (duration > 0.0f ? duration : 0.0f));
    const std::size_t segments = jumps < 1.0f ? 1 : (jumps > 10000.0f ? 10000 : static_cast<std::size_t>(jumps));
    // The loop below fills only the inner points, so the first and last stay 0 and the shake
    // begins and ends at the start value. A single segment therefore does not move.
    body->points.assign(segments + 1, Vector3{});
    float angle = NextRandom() * 360.0f;
    for (std::size_t k = 1; k < segments; ++k) {
        const float radians = angle * 3.14159265358979f / 180.0f;
        // With 5 segments the inner points are scaled by 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(segments) : 1.0f;
        const float z = NextRandom() * 2.0f - 1.0f;
        body->points[k] = {strength.x * std::cos(radians) * fade, strength.y * std::sin(radians) * fade,
                           strength.z * z * fade};
        // Each jump goes to roughly the opposite side, turned by up to randomness degrees: 30
        // gives a step between 150 and 210.
        angle += 180.0f + (NextRandom() * 2.0f - 1.0f) * randomness;
    }
    return Add(std::move(body), duration, false);
}

TweenHandle QorTween::Type(Getter<std::string> get, Setter<std::string> set, std::string end, float duration,
                           bool richText, ScrambleMode scramble) {
    auto body = std::make_unique<TypeBody>(*this);
    body->get = std::move(get);
    body->set = std::move(set);
    body->end = std::move(end);
    body->richText = richText;
    body->scramble = scramble;
    return Add(std::move(body), duration, false);
}

TweenHandle QorTween::Sequence() { return Add(nullptr, 0.0f, true); }

// Puts the tween at the sequence's current end and lengthens the sequence. Refused are stale
// handles, nested sequences, tweens that already have a parent and started ones, which includes
// those turned around by SetFrom. From then on the sequence drives the child using its duration,
// ease and relative flag.
bool QorTween::Append(TweenHandle sequence, TweenHandle tween) {
    Node* seq = Find(sequence);
    Node* child = Find(tween);
    if (seq == nullptr || !seq->sequence || seq->parent != kNone || child == nullptr || child == seq ||
        child->sequence || child->parent != kNone || child->started)
        return false;
    child->parent = sequence.index;
    seq->steps.push_back({tween.index, seq->duration});
    seq->duration += child->duration;
    return true;
}

// An interval only moves the end. A 1 second tween, a 0.5 second interval and a 2 second tween
// start at 0 and 1.5 and last 3.5 seconds together.
bool QorTween::AppendInterval(TweenHandle sequence, float seconds) {
    Node* seq = Find(sequence);
    if (seq == nullptr || !seq->sequence) return false;
    if (seconds > 0.0f) seq->duration += seconds;
    return true;
}

void QorTween::SetDelay(TweenHandle h, float seconds) {
    if (Node* n = Find(h)) n->delay = seconds > 0.0f ? seconds : 0.0f;
}

void QorTween::SetAutoKill(TweenHandle h, bool autoKill) {
    if (Node* n = Find(h)) n->autoKill = autoKill;
}

void QorTween::SetEase(TweenHandle h, int code) {
    if (Node* n = Find(h)) {
        n->ease = code;
        n->easeSet = true;
    }
}

void QorTween::SetLoops(TweenHandle h, int loops, LoopType type) {
    if (Node* n = Find(h)) {
        // Any negative count means endless and is stored as -1; 0 plays once.
        n->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        n->loopType = type;
    }
}

void QorTween::SetRelative(TweenHandle h, bool relative) {
    if (Node* n = Find(h)) n->relative = relative;
}

// Works only on a top-level tween that has not started, because it reads and writes the target
// immediately.
void QorTween::SetFrom(TweenHandle h, bool relative) {
    Node* n = Find(h);
    if (n == nullptr || n->sequence || n->started || n->parent != kNone) return;
    // Marked as started so that the first update does not prepare the body again. A relative flag
    // set later has no effect for the same reason.
    if (n->body->MakeFrom(relative)) n->started = true;
}

// For a sequence this only sets the flag. Its children start when first reached, so each reads the
// value that earlier steps have left.
void QorTween::Start(Node& n) {
    n.started = true;
    if (n.body) {
        const bool parentRelative = n.parent != kNone && nodes_[n.parent]->relative;
        n.body->Start(n.relative || parentRelative);
    }
}

void QorTween::ApplyStep(Node& n, double local) {
    if (!n.started) Start(n);
    // A child without duration goes straight to its end value.
    const double p = n.duration > 0.0 ? local / n.duration : 1.0;
    n.body->Apply(EvaluateEase(n.ease, static_cast<float>(p)), 0);
}

void QorTween::ApplyLoop(Node& n, int loop, double local) {
    double p = n.duration > 0.0 ? local / n.duration : 1.0;
    // Odd loops run backwards: in loop 1 a quarter of the way gives 0.75. Mirroring before the
    // ease makes the way back retrace the way out, and an even number of loops finishes at the
    // start.
    if (n.loopType == LoopType::Yoyo && loop % 2 == 1) p = 1.0 - p;
    if (!n.sequence) {
        const int offset = n.loopType == LoopType::Incremental ? loop : 0;
        n.body->Apply(EvaluateEase(n.ease, static_cast<float>(p)), offset);
        return;
    }
    // q is the eased position within the sequence in seconds, which is then compared with the step
    // starts.
    const double q = (n.easeSet ? EvaluateEase(n.ease, static_cast<float>(p)) : p) * n.duration;
    // Later steps go back to their starts first (last to first), then the
    // reached ones are written in order, so a step sees the one before it end.
    for (auto it = n.steps.rbegin(); it != n.steps.rend(); ++it) {
        if (it->index == kNone || it->start <= q) continue;
        Node& child = *nodes_[it->index];
        // A child that never started has read no start value, so there is nothing to restore.
        if (child.started) child.body->ApplyStart();
    }
    for (const Node::Step& step : n.steps) {
        if (step.index == kNone || step.start > q) continue;
        Node& child = *nodes_[step.index];
        const double local_ = q - step.start;
        // Steps already passed are written again at their full duration, so a large time step
        // still leaves them at their end.
        ApplyStep(child, local_ < child.duration ? local_ : child.duration);
    }
}

// time excludes the delay. A duration of 2 and a time of 5 give loop 2 with 1 second played.
// Finite tweens without duration complete at once, while endless ones hold their end value, which
// also keeps the division below from dividing by 0.
void QorTween::ApplyAt(Node& n, double time) {
    if (n.loops >= 0) {
        const double total = n.duration * n.loops;
        if (time >= total) {
            // Set before the values are written, so a setter that calls Rewind can clear it and
            // the tween is not freed by Update.
            n.complete = true;
            ApplyLoop(n, n.loops - 1, n.duration);
            return;
        }
    } else if (n.duration <= 0.0) {
        ApplyLoop(n, 0, 0.0);
        return;
    }
    const int loop = static_cast<int>(std::floor(time / n.duration));
    ApplyLoop(n, loop, time - loop * n.duration);
}

void QorTween::RewindValues(Node& n) {
    if (!n.started) return;
    if (!n.sequence) {
        n.body->ApplyStart();
        return;
    }
    // Runs backwards so that, when several children drive the same target, the start value of the
    // earliest is the one that remains.
    for (auto it = n.steps.rbegin(); it != n.steps.rend(); ++it) {
        if (it->index == kNone) continue;
        Node& child = *nodes_[it->index];
        if (child.started) child.body->ApplyStart();
    }
}

// Jumps to the end, skipping any remaining delay. Finite tweens take the end of their last loop,
// which for yoyo may be the start value; endless ones finish the loop they are in. Children are
// ignored, as their sequence controls them.
void QorTween::Complete(TweenHandle h) {
    Node* n = Find(h);
    if (n == nullptr || n->parent != kNone || n->complete) return;
    if (!n->started) Start(*n);
    if (n->loops >= 0) {
        n->position = n->delay + n->duration * n->loops;
        ApplyLoop(*n, n->loops - 1, n->duration);
    } else {
        const double time = n->position > n->delay ? n->position - n->delay : 0.0;
        // With duration 2 and 5 seconds played this is loop 2, and it is then applied in full.
        const int loop = n->duration > 0.0 ? static_cast<int>(std::floor(time / n->duration)) : 0;
        ApplyLoop(*n, loop, n->duration);
    }
    n->complete = true;
}

// Restores the start values and leaves the tween paused, so Update does not move it on. The
// recorded start is kept and not read again. includeDelay decides whether the delay has to pass
// once more.
void QorTween::Rewind(TweenHandle h, bool includeDelay) {
    Node* n = Find(h);
    if (n == nullptr || n->parent != kNone) return;
    RewindValues(*n);
    n->position = includeDelay ? 0.0 : n->delay;
    n->complete = false;
    n->paused = true;
}

void QorTween::Kill(TweenHandle h) {
    Node* n = Find(h);
    // Freeing a child alone would leave its sequence with a step to a recycled slot, so only the
    // parent can be killed. The target keeps its present value.
    if (n != nullptr && n->parent == kNone) Free(h.index);
}

void QorTween::KillAll() {
    for (std::uint32_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i]->alive && nodes_[i]->parent == kNone) Free(i);
    }
}

void QorTween::Free(std::uint32_t index) {
    Node& n = *nodes_[index];
    // From here on Find rejects the handle, even if the slot itself is recycled later.
    n.alive = false;
    --alive_;
    for (const Node::Step& step : n.steps) {
        if (step.index != kNone) Free(step.index);
    }
    // A setter may kill its own tween: its body lives on until the update ends.
    if (updating_) {
        // Holding back the index also stops Add from reusing the slot while its setter is still
        // running.
        pendingFree_.push_back(index);
    } else {
        n.body.reset();
        free_.push_back(index);
    }
}

bool QorTween::IsAlive(TweenHandle h) const { return Find(h) != nullptr; }

bool QorTween::IsSequence(TweenHandle h) const {
    const Node* n = Find(h);
    return n != nullptr && n->sequence;
}

bool QorTween::IsComplete(TweenHandle h) const {
    const Node* n = Find(h);
    return n != nullptr && n->complete;
}

float QorTween::Duration(TweenHandle h) const {
    const Node* n = Find(h);
    // The length of one loop, without the delay.
    return n != nullptr ? static_cast<float>(n->duration) : 0.0f;
}

int QorTween::Loops(TweenHandle h) const {
    const Node* n = Find(h);
    return n != nullptr ? n->loops : 0;
}

// Advances the top-level tweens in slot order; children move only through their sequence. A
// negative time step counts as 0.
void QorTween::Update(float deltaTime) {
    const std::uint64_t frame = ++updates_;
    const double dt = deltaTime > 0.0f ? deltaTime : 0.0;
    updating_ = true;
    // Taken once, so slots appended by setters wait for the next update. The test on born does the
    // same for recycled slots that lie further on in this pass.
    const std::size_t count = nodes_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        Node& n = *nodes_[i];
        if (!n.alive || n.parent != kNone || n.born == frame || n.paused || n.complete) continue;
        n.position += dt;
        // Time beyond the delay is not lost: with delay 0.5 and steps of 0.3, the second update
        // plays 0.1 seconds.
        if (n.position < n.delay) continue;
        if (!n.started) Start(n);
        ApplyAt(n, n.position - n.delay);
        // A setter may already have killed the tween, and freeing it again would count it twice
        // and put its slot on the list twice.
        if (n.complete && n.autoKill && n.alive) Free(i);
    }
    updating_ = false;
    for (const std::uint32_t index : pendingFree_) {
        nodes_[index]->body.reset();
        free_.push_back(index);
    }
    pendingFree_.clear();
}

float QorTween::NextRandom() {
    // splitmix64: small, fast, and the same on every platform.
    random_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = random_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly, and scales them by 2^-24. The result is
    // at least 0 and always below 1.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

// Ties the library to a host loop. Both are held by reference and must outlive the driver, whose
// destructor still calls the loop.
QorTweenDriver::QorTweenDriver(QorTween& tweens, engine::HostLoop& loop) : tweens_(tweens), loop_(loop) {
    loop_.AddListener(this);
}

QorTweenDriver::~QorTweenDriver() { loop_.RemoveListener(this); }

void QorTweenDriver::FrameUpdate() { tweens_.Update(loop_.time().deltaTime()); }

}  // namespace qor::tween
