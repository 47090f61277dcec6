#pragma once
// The tween library. A tween drives one property through a getter and a setter
// (or a sequence drives its steps) on engine time:
// - a new tween waits for the next Update, then for its delay; its start value
//   is read through the getter when the delay has passed;
// - Update(dt) advances every live top-level tween once, in creation-slot
//   order; tweens made during an Update first move in the following one;
// - with auto-kill on (the default) a finished tween dies at once; with it off
//   it rests at its end value until Complete, Rewind or Kill;
// - handles outlive their tween: operations on a dead handle do nothing.
// Shake and scramble draw from the library's own seeded generator, so a run
// with the same seed, calls and frame times writes the same values.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/host_loop.h"
#include "platform/tween/ease.h"

namespace qor::tween {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// 0 restart, 1 back and forth, 2 each loop continues from the last end.
enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };

// Text scrambling while typing: the untyped rest shows random characters.
enum class ScrambleMode : int { None = 0, All = 1, Uppercase = 2, Lowercase = 3, Numerals = 4, Custom = 5 };

struct TweenHandle {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    bool empty() const { return index == UINT32_MAX; }
    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
};

template <typename T>
using Getter = std::function<T()>;
template <typename T>
using Setter = std::function<void(const T&)>;

struct TweenCapacity {
    int tweens = 500;
    int sequences = 50;
};

class QorTween {
public:
    // The newest library becomes instance() until it ends.
    explicit QorTween(TweenCapacity capacity = {}, std::uint64_t seed = 1);
    ~QorTween();
    QorTween(const QorTween&) = delete;
    QorTween& operator=(const QorTween&) = delete;

    // Value tweens from the getter's value (read when the tween starts) to `end`.
    TweenHandle To(Getter<float> get, Setter<float> set, float end, float duration);
    TweenHandle To(Getter<int> get, Setter<int> set, int end, float duration);
    TweenHandle To(Getter<Vector2> get, Setter<Vector2> set, Vector2 end, float duration);
    TweenHandle To(Getter<Vector3> get, Setter<Vector3> set, Vector3 end, float duration);
    TweenHandle To(Getter<Vector4> get, Setter<Vector4> set, Vector4 end, float duration);
    TweenHandle To(Getter<Color> get, Setter<Color> set, Color end, float duration);
    // Euler angles in degrees, each axis the shortest way round.
    TweenHandle RotateTo(Getter<Vector3> get, Setter<Vector3> set, Vector3 end, float duration);
    // Fixed start and end; the relative and "from" settings do not apply.
    TweenHandle FromTo(Setter<Vector2> set, Vector2 start, Vector2 end, float duration);
    TweenHandle FromTo(Setter<Vector3> set, Vector3 start, Vector3 end, float duration);
    TweenHandle FromTo(Setter<Vector4> set, Vector4 start, Vector4 end, float duration);
    TweenHandle FromTo(Setter<Color> set, Color start, Color end, float duration);

    // Swings around the start value: first toward start + punch, `vibrato`
    // swings over the duration, the swings beyond the start scaled by
    // `elasticity` (0..1), back at the start at the end.
    TweenHandle Punch(Getter<Vector3> get, Setter<Vector3> set, Vector3 punch, float duration, int vibrato,
                      float elasticity);
    // Jumps between random offsets within `strength` around the start value,
    // `vibrato` per second; each jump turns by 180 degrees plus up to
    // ±`randomness`; with fadeOut the offsets shrink to 0; ends at the start.
    TweenHandle Shake(Getter<Vector3> get, Setter<Vector3> set, float duration, Vector3 strength, int vibrato,
                      float randomness, bool fadeOut);
    // Types `end` over the start text: the typed part grows character by
    // character; the rest shows the start text beyond it, or random characters
    // when scrambling. With richText, tags <...> are written whole and take no time.
    TweenHandle Type(Getter<std::string> get, Setter<std::string> set, std::string end, float duration, bool richText,
                     ScrambleMode scramble);

    // An empty sequence; steps play one after the other.
    TweenHandle Sequence();
    // False (and nothing changes) for a dead sequence, a dead or already nested
    // tween, or a tween that has begun to move.
    bool Append(TweenHandle sequence, TweenHandle tween);
    bool AppendInterval(TweenHandle sequence, float seconds);

    // Settings; on a nested tween only the ease is used.
    void SetDelay(TweenHandle h, float seconds);
    void SetAutoKill(TweenHandle h, bool autoKill);
    // A sequence with no ease set runs its timeline linearly; a set ease shapes it.
    void SetEase(TweenHandle h, int code);
    // Negative counts mean endless. Sequences treat Incremental as Restart.
    void SetLoops(TweenHandle h, int loops, LoopType type);
    // The end value becomes an offset from the start value; on a sequence it
    // holds for every step.
    void SetRelative(TweenHandle h, bool relative);
    // The property jumps now to the given value (or the present value plus it)
    // and the tween runs back to the present value. Not for sequences, punch or shake.
    void SetFrom(TweenHandle h, bool relative);

    // Jumps to the end (of the current loop when endless), without callbacks.
    void Complete(TweenHandle h);
    // Back to the start value and paused; with includeDelay the delay runs again
    // when it is played.
    void Rewind(TweenHandle h, bool includeDelay = true);
    void Kill(TweenHandle h);
    void KillAll();

    // The newest library that still exists, or null; valid until it ends.
    static QorTween* instance();

    bool IsAlive(TweenHandle h) const;
    bool IsSequence(TweenHandle h) const;
    bool IsComplete(TweenHandle h) const;
    // One loop, without the delay; a sequence's steps and intervals summed.
    float Duration(TweenHandle h) const;
    int Loops(TweenHandle h) const;
    int aliveCount() const { return alive_; }

    void Update(float deltaTime);

private:
    struct Body;
    struct Node;
    template <typename T>
    struct ValueBody;
    struct PunchBody;
    struct ShakeBody;
    struct TypeBody;

    template <typename T>
    TweenHandle Value(Getter<T> get, Setter<T> set, T end, float duration, bool angles);
    template <typename T>
    TweenHandle Fixed(Setter<T> set, T start, T end, float duration);
    TweenHandle Add(std::unique_ptr<Body> body, float duration, bool sequence);
    Node* Find(TweenHandle h);
    const Node* Find(TweenHandle h) const;
    void Start(Node& n);
    void ApplyAt(Node& n, double time);
    void ApplyLoop(Node& n, int loop, double local);
    void ApplyStep(Node& n, double local);
    void RewindValues(Node& n);
    void Free(std::uint32_t index);
    float NextRandom();

    // Nodes stay put while the list grows, so a setter may make tweens mid-update.
    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> pendingFree_;
    bool updating_ = false;
    std::uint64_t updates_ = 0;
    std::uint64_t random_;
    int alive_ = 0;
};

// Advances a library once per host frame by the frame's delta time.
class QorTweenDriver final : public engine::FrameListener {
public:
    // Both must outlive the driver; it registers itself with the loop.
    QorTweenDriver(QorTween& tweens, engine::HostLoop& loop);
    ~QorTweenDriver() override;
    QorTweenDriver(const QorTweenDriver&) = delete;
    QorTweenDriver& operator=(const QorTweenDriver&) = delete;
    void FrameUpdate() override;

private:
    QorTween& tweens_;
    engine::HostLoop& loop_;
};

}  // namespace qor::tween
