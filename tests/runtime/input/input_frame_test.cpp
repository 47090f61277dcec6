/*
 * Checks that input frames survive being written to bytes and read back, and that broken bytes are
 * refused with an error. Small helpers build action records and serialise them, and tests compare
 * the result with byte sequences worked out by hand, with a golden file and with a second read.
 * The same bytes are also handed to QorRecordedInputBytes, whose check has to agree with
 * QorInputFrame::Read, and passed through a whole QorFrameInfo. One sample frame serves both the
 * golden file test and the byte damage test, so a change to it affects both.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/errors/errors.h"
#include "runtime/input/qor_input_frame.h"
#include "runtime/loop/frame_input_part.h"
#include "runtime/loop/qor_frame_info.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

using Bytes = std::vector<std::uint8_t>;
using AS = QorInputActionInfo::InputActionState;
using AV = QorInputActionInfo::ValueType;

FVector2 V(float x, float y) { return {fix(x), fix(y)}; }

// Works for any record with a Write(BinaryWriter&) method. Each call uses a new writer, so the
// result holds that one record's bytes and nothing before them.
template <class T>
Bytes BytesOf(const T& record) {
    BinaryWriter w;
    record.Write(w);
    return w.Take();
}

// Fills both value slots whatever the type is, so a test can build a record holding a value that
// its type does not store, such as type None with fix(7).
QorInputActionInfo Action(int id, AS state, bool triggered, AV type, fix f = {}, FVector2 v = {}) {
    QorInputActionInfo a;
    a.actionId = id;
    a.state = state;
    a.triggered = triggered;
    a.valueType = type;
    a.fixValue = f;
    a.vector2Value = v;
    return a;
}

// The value is stored only when it is not zero; a zero value reads back as zero.
// Catches a value test that drops negative values (an axis held at -1) from the record:
// bytes and read-back values are pinned, not computed with the code under test.
TEST(InputFrameTest, ActionRecordBytes) {
    struct Case {
        QorInputActionInfo record;
        Bytes bytes;
        fix backFix;
        FVector2 backVector;
    };
    // The bytes are id, state, triggered, value type and a flag telling whether a value follows. A
    // fix value adds 8 bytes, little-endian with 32 fraction bits, so fix::One is 0, 0, 0, 0, 1,
    // 0, 0, 0 and 0.5 is 0, 0, 0, 0x80, 0, 0, 0, 0. A vector adds x and then y, 16 bytes, even
    // when one of them is zero. FromRaw(-1) is the negative value closest to zero, where all eight
    // bytes are 0xFF.
    const Case cases[] = {
        {Action(3, AS::Waiting, false, AV::Fix), {3, 1, 0, 1, 0}, fix::Zero, {}},
        {Action(4, AS::Waiting, false, AV::Vector2), {4, 1, 0, 2, 0}, fix::Zero, {}},
        {Action(0, AS::Disabled, false, AV::None, fix(7)), {0, 0, 0, 0, 0}, fix::Zero, {}},
        {Action(255, AS::Performed, true, AV::Fix, fix::One), {255, 3, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0}, fix::One, {}},
        {Action(2, AS::Waiting, true, AV::Fix, fix(-1)),
         {2, 1, 1, 1, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
         fix(-1),
         {}},
        {Action(6, AS::Performed, true, AV::Fix, fix::FromRaw(-1)),
         {6, 3, 1, 1, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         fix::FromRaw(-1),
         {}},
        {Action(1, AS::Canceled, true, AV::Vector2, {}, V(-1, 0.5f)),
         {1, 4, 1, 2, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0, 0, 0, 0},
         fix::Zero,
         V(-1, 0.5f)},
        {Action(7, AS::Waiting, true, AV::Vector2, {}, V(0, -1)),
         {7, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
         fix::Zero,
         V(0, -1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BytesOf(c.record), c.bytes) << c.record.actionId;
        BinaryReader r(c.bytes);
        // The target starts with a different non-zero value in its fields, so Read has to
        // overwrite them. If it skipped the value when the flag is 0, the old fix(5) and V(5, 5)
        // would show up in the checks below.
        QorInputActionInfo back = Action(9, AS::Started, true, AV::Fix, fix(5), V(5, 5));
        back.Read(r);
        EXPECT_TRUE(r.AtEnd());
        EXPECT_EQ(back.actionId, c.record.actionId);
        EXPECT_EQ(back.state, c.record.state);
        EXPECT_EQ(back.triggered, c.record.triggered);
        EXPECT_EQ(back.valueType, c.record.valueType);
        EXPECT_EQ(back.fixValue, c.backFix) << c.record.actionId;
        EXPECT_EQ(back.vector2Value, c.backVector) << c.record.actionId;
    }
}

TEST(InputFrameTest, EventInfoCharacters) {
    struct Case {
        char16_t character;
        Bytes tail;
    };
    // One, two and three byte UTF-8 forms cover what a single UTF-16 unit can hold. 0xD800 is half
    // of a surrogate pair and has no UTF-8 form of its own, so the writer stores U+FFFD (EF BF
    // BD), and that is what reads back.
    const Case cases[] = {{u'a', {0x61}},
                          {u'\u00E9', {0xC3, 0xA9}},
                          {u'\u20AC', {0xE2, 0x82, 0xAC}},
                          {char16_t(0xD800), {0xEF, 0xBF, 0xBD}}};
    for (const auto& c : cases) {
        QorEventInfo e;
        e.rawType = 4;
        e.type = 4;
        e.modifiers = 2;
        e.keyCode = 97;
        e.character = c.character;
        const Bytes b = BytesOf(e);
        // The 17 fixed bytes are four 32-bit integers (rawType, type, modifiers, keyCode) plus one
        // length byte for the empty command name. The character comes last and varies in length.
        ASSERT_EQ(b.size(), 17 + c.tail.size());
        EXPECT_EQ(Bytes(b.end() - static_cast<long>(c.tail.size()), b.end()), c.tail);
        QorEventInfo back;
        BinaryReader r(b);
        back.Read(r);
        EXPECT_EQ(back.character, c.character == 0xD800 ? u'\uFFFD' : c.character);
        EXPECT_EQ(back.keyCode, 97);
    }
    QorEventInfo cmd;
    cmd.commandName = "SelectAll";
    cmd.character = u'a';
    // 18 is the 17 fixed bytes plus one for 'a'; 9 is the text of "SelectAll", whose length still
    // fits in the single length byte.
    EXPECT_EQ(BytesOf(cmd).size(), 18u + 9u);
}

TEST(InputFrameTest, FrameBytesRoundTrip) {
    QorInputFrame empty;
    // An empty frame is seven 32-bit counts, all zero: actions, UI events and the five gesture
    // lists, which makes 28 bytes.
    EXPECT_EQ(BytesOf(empty), Bytes(28, 0));
    EXPECT_EQ(BytesOf(empty), QorRecordedInputBytes::EmptyFrameBytes());

    QorInputFrame frame;
    frame.inputActionInfos = {Action(0, AS::Waiting, false, AV::Vector2),
                              Action(1, AS::Started, true, AV::Fix, fix(0.5f))};
    QorInputUIEventInfo click(-1, QorPointerType::Mouse, 12, QorInputUIEventInfo::EventType::Click,
                              QorInputUIEventInfo::ValueType::None);
    QorInputUIEventInfo drag(3, QorPointerType::Touch, 7, QorInputUIEventInfo::EventType::Drag,
                             QorInputUIEventInfo::ValueType::Vector2);
    drag.vector2Value = V(10, -2);
    QorInputUIEventInfo typed(0, QorPointerType::None, 5, QorInputUIEventInfo::EventType::UpdateSelected,
                              QorInputUIEventInfo::ValueType::Events);
    typed.eventsValue.resize(2);
    typed.eventsValue[1].commandName = "Copy";
    QorInputUIEventInfo scroll(0, QorPointerType::None, -1, QorInputUIEventInfo::EventType::Point,
                               QorInputUIEventInfo::ValueType::Fix);
    scroll.fixValue = fix(-3);
    frame.uiEventInfos = {click, drag, typed, scroll};
    frame.gesture.taps.resize(1);
    frame.gesture.taps[0].inputId = 8;

    const Bytes b = BytesOf(frame);
    // Actions: the zero vector stores no value and takes 5 bytes, the fix takes 5 + 8. UI events:
    // each has a 20 byte header; click adds nothing, drag adds 16 for its vector and scroll adds
    // 8. The typed event adds a 4 byte count, an empty event of 18 and one of 18 + 4 for "Copy".
    // Gestures: five counts make 20, and the tap is an id plus two vectors, 4 + 32.
    const std::size_t actions = 5 + 13, ui = 20 + 36 + (24 + 18 + 22) + 28, gestures = 20 + 36;
    EXPECT_EQ(b.size(), 4 + actions + 4 + ui + gestures);
    // Loop-side validation of recorded input accepts exactly these bytes.
    QorRecordedInputBytes recorded;
    EXPECT_NO_THROW(recorded.SetBytes(b));

    QorInputFrame back;
    back.inputActionInfos.resize(1);  // Read appends
    BinaryReader r(b);
    back.Read(r);
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(back.inputActionInfos.size(), 3u);
    // Index 0 is the record that was there before the read, so the second written action lands at
    // index 2.
    EXPECT_EQ(back.inputActionInfos[2].fixValue, fix(0.5f));
    ASSERT_EQ(back.uiEventInfos.size(), 4u);
    EXPECT_EQ(back.uiEventInfos[0].controlId, 12);
    EXPECT_EQ(back.uiEventInfos[0].pointerType, QorPointerType::Mouse);
    EXPECT_EQ(back.uiEventInfos[1].vector2Value, V(10, -2));
    ASSERT_EQ(back.uiEventInfos[2].eventsValue.size(), 2u);
    EXPECT_EQ(back.uiEventInfos[2].eventsValue[1].commandName, "Copy");
    EXPECT_EQ(back.uiEventInfos[3].fixValue, fix(-3));
    EXPECT_EQ(back.gesture.taps.at(0).inputId, 8);
    // The extra 5 bytes are the default action that was in the list before Read; its value is
    // zero, so it is written without one.
    EXPECT_EQ(BytesOf(back).size(), b.size() + 5);

    back.Reset();
    EXPECT_TRUE(back.inputActionInfos.empty() && back.uiEventInfos.empty() && back.gesture.taps.empty());
}

// Damaged input bytes fail with a clear error and never allocate by a corrupt count.
// Catches a missing bound check that a later read would cover up: each damaged frame
// fails with the message of the check that refuses it.
TEST(InputFrameTest, BoundedReading) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::string message;
    };
    // Each case breaks one rule. The first sets the value flag on an action of type None. The
    // second puts 9 in the fifth header integer of a UI event. 0x0FFFFFFF is 268435455 records
    // with no bytes left, and 0xFFFFFFFE is -2 as a signed count. The last announces a fix but
    // supplies 2 of its 8 bytes.
    const Case cases[] = {
        {"value of type None", {1, 0, 0, 0, 0, 1, 0, 0, 1}, "Recorded input action has a value of unknown type 0."},
        {"UI value type 9",
         {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0},
         "Recorded UI event has a value of unknown type 9."},
        {"huge action count",
         {0xFF, 0xFF, 0xFF, 0x0F},
         "Count 268435455 of input action records exceeds the 0 bytes that remain."},
        {"negative UI event count", {0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}, "Negative count -2 of UI event records."},
        {"value cut short", {1, 0, 0, 0, 1, 3, 1, 1, 1, 0, 0}, "Unable to read beyond the end of the stream."},
    };
    for (const auto& c : cases) {
        QorInputFrame frame;
        BinaryReader r(c.bytes);
        EXPECT_EQ(test::ThrownMessage<Error>([&] { frame.Read(r); }), c.message) << c.what;
    }
    QorInputUIEventInfo typed(0, QorPointerType::None, 5, QorInputUIEventInfo::EventType::UpdateSelected,
                              QorInputUIEventInfo::ValueType::Events);
    typed.eventsValue.resize(1);
    Bytes b = BytesOf(typed);
    // The character is the last field, and a default event stores it as one zero byte, so the last
    // byte of the record is the one to damage.
    b.back() = 0xF0;  // a four-byte character cannot be one UTF-16 unit
    QorInputUIEventInfo back;
    BinaryReader r(b);
    EXPECT_EQ(test::ThrownMessage<FormatError>([&] { back.Read(r); }),
              "Bad UTF-8 character in a recorded interface event.");
}

// Catches the frame record's check of recorded input and the input frame's reader
// disagreeing on a typed character: a 4-byte character or a bad continuation byte
// accepted by one and refused by the other (a replay then fails only in playback).
TEST(InputFrameTest, RecordCheckAndReaderAgreeOnTypedCharacters) {
    struct Case {
        const char* name;
        Bytes character;
        bool valid;
        char16_t value;
    };
    // In the "cut short" case the stream does not end after 0x82. The zero bytes of the gesture
    // counts follow, so the third byte seen is 0x00, which is not a continuation byte.
    const Case cases[] = {
        {"ASCII", {'a'}, true, u'a'},
        {"two bytes", {0xC3, 0xA9}, true, u'\u00E9'},
        {"three bytes", {0xE2, 0x82, 0xAC}, true, u'\u20AC'},
        {"four bytes", {0xF0, 0x9F, 0x98, 0x80}, false, 0},
        {"lone continuation", {0x80}, false, 0},
        {"bad continuation of two", {0xC3, 0x41}, false, 0},
        {"bad second of three", {0xE2, 0x41, 0xAC}, false, 0},
        {"bad third of three", {0xE2, 0x82, 0x41}, false, 0},
        {"lead 0xF8", {0xF8, 0x80, 0x80, 0x80, 0x80}, false, 0},
        {"lead 0xFF", {0xFF}, false, 0},
        {"cut short", {0xE2, 0x82}, false, 0},
    };
    for (const Case& c : cases) {
        // The frame is put together by hand because the record's own writer turns a char16_t into
        // well-formed UTF-8 and could not produce the malformed cases.
        BinaryWriter w;
        w.WriteInt32(0);  // no actions
        w.WriteInt32(1);  // one UI event holding one interface event
        // The first five integers are the UI event header, with 3 as the value type that selects a
        // list of events. Then come the event count of 1 and the event's rawType and type. The
        // empty string and two zeros below are its command name, modifiers and key code.
        for (std::int32_t v : {0, 0, 5, 14, 3, 1, 4, 4}) w.WriteInt32(v);
        w.WriteString("");
        w.WriteInt32(0);
        w.WriteInt32(0);
        w.WriteBytes(c.character);
        for (int i = 0; i < 5; ++i) w.WriteInt32(0);  // no gestures
        const Bytes frameBytes = w.Take();

        QorInputFrame typed;
        BinaryReader r(frameBytes);
        QorRecordedInputBytes recorded;
        if (c.valid) {
            ASSERT_NO_THROW(typed.Read(r)) << c.name;
            EXPECT_TRUE(r.AtEnd()) << c.name;
            ASSERT_EQ(typed.uiEventInfos.size(), 1u);
            ASSERT_EQ(typed.uiEventInfos[0].eventsValue.size(), 1u);
            EXPECT_EQ(typed.uiEventInfos[0].eventsValue[0].character, c.value) << c.name;
            EXPECT_NO_THROW(recorded.SetBytes(frameBytes)) << c.name;
            // An accepted frame is kept byte for byte, not rewritten in another form.
            EXPECT_EQ(recorded.bytes(), frameBytes) << c.name;
        } else {
            EXPECT_THROW(typed.Read(r), Error) << c.name;
            EXPECT_THROW(recorded.SetBytes(frameBytes), Error) << c.name;
            // Refused input must not be left behind in the holder, not even in part.
            EXPECT_TRUE(recorded.bytes().empty()) << c.name;
        }
    }
}

// Installed as the record's input part, frame records carry and replay a QorInputFrame.
TEST(InputFrameTest, FrameRecordCarriesTheInputFrame) {
    QorInputFrameParts parts;
    // The scope is opened before either record exists, so both get a QorInputFrame as their input
    // part. It is declared after parts and therefore ends first, which keeps the registered
    // pointer valid for as long as it is installed.
    QorService<IQorFrameInputParts>::Scope installed(&parts);
    QorFrameInfo record;
    auto* input = dynamic_cast<QorInputFrame*>(&record.inputFrame());
    ASSERT_NE(input, nullptr);
    input->inputActionInfos.push_back(Action(2, AS::Performed, true, AV::Fix, fix(2)));
    input->gesture.pinchActions.resize(1);
    const Bytes b = record.ToBytes();
    QorFrameInfo back;
    BinaryReader r(b);
    back.Read(r);
    auto* got = dynamic_cast<QorInputFrame*>(&back.inputFrame());
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->inputActionInfos.size(), 1u);
    EXPECT_EQ(got->inputActionInfos[0].fixValue, fix(2));
    EXPECT_EQ(got->gesture.pinchActions.size(), 1u);
    EXPECT_EQ(back.ToBytes(), b);
    back.Reset();
    // The pointer was taken before Reset, so this looks at the same input part and expects it to
    // be emptied in place.
    EXPECT_TRUE(got->inputActionInfos.empty());
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// One record of every kind, with values in every field that is stored.
QorInputFrame& SampleFrame(QorInputFrame& f) {
    f.inputActionInfos = {Action(0, AS::Waiting, false, AV::Vector2),
                          Action(1, AS::Performed, true, AV::Fix, fix(0.75f)),
                          Action(2, AS::Started, true, AV::Vector2, {}, V(-0.5f, 1))};
    QorInputUIEventInfo typed(2, QorPointerType::Touch, 9, QorInputUIEventInfo::EventType::UpdateSelected,
                              QorInputUIEventInfo::ValueType::Events);
    typed.eventsValue.resize(1);
    // Aggregate order is rawType, type, command name, modifiers, key code, character. The two-byte
    // character makes the golden bytes cover more than ASCII.
    typed.eventsValue[0] = {4, 4, "SelectAll", 2, 97, u'\u00E9'};
    QorInputUIEventInfo drag(2, QorPointerType::Touch, 9, QorInputUIEventInfo::EventType::Drag,
                             QorInputUIEventInfo::ValueType::Vector2);
    drag.vector2Value = V(3, 4);
    f.uiEventInfos = {typed, drag};
    QorTapInfo tap;
    tap.inputId = 1;
    tap.pressPosition = V(10, 20);
    tap.releasePosition = V(11, 20);
    QorSwipeInfo swipe;
    swipe.inputId = 2;
    swipe.startPosition = V(0, 0);
    swipe.previousPosition = V(20, 0);
    swipe.endPosition = V(30, 0);
    swipe.swipeDirection = V(1, 0);
    swipe.swipeDuration = fix(0.125f);
    swipe.travelDistance = fix(30);
    swipe.swipeSameness = fix(1);
    swipe.travelDistanceInCentimeter = fix(0.3f);
    QorPointerInfo pointer;
    pointer.inputId = -1;
    pointer.type = PointerActionType::PointerUp;
    pointer.position = V(5, 6);
    pointer.deltaPositionInCentimeter = V(0.25f, -0.25f);
    QorPinchInfo pinch;
    pinch.inputId1 = 3;
    pinch.inputId2 = 4;
    // The positions carry different numbers so that two fields swapped in the writer would change
    // the bytes instead of going unnoticed.
    pinch.startPosition1 = V(1, 1);
    pinch.startPosition2 = V(2, 2);
    pinch.previousPosition1 = V(3, 3);
    pinch.previousPosition2 = V(4, 4);
    pinch.position1 = V(5, 5);
    pinch.position2 = V(6, 6);
    pinch.state = QorPinchInfo::State::Pinching;
    pinch.scale = fix(1.5f);
    pinch.previousScale = fix(1.25f);
    pinch.movementState = QorPinchInfo::MovementState::Away;
    pinch.previousScaleDistance = fix(40);
    pinch.scaleDistance = fix(50);
    pinch.focus = V(7, 7);
    pinch.delta = V(-1, 0);
    QorPanInfo pan;
    pan.focus = V(8, 9);
    pan.delta = V(0, 1);
    f.gesture.taps = {tap};
    f.gesture.swipes = {swipe};
    f.gesture.pointerActions = {pointer};
    f.gesture.pinchActions = {pinch};
    f.gesture.panActions = {pan};
    return f;
}

// The stored input frame must not drift: recorded replays must stay playable.
// Set QOR_UPDATE_GOLDEN=1 to rewrite the file after a deliberate format change.
TEST(InputFrameTest, MatchesGoldenFile) {
    const std::filesystem::path golden =
        std::filesystem::path(QOR_SOURCE_DIR) / "tests/runtime/input/golden/input_frame_v1.bin";
    QorInputFrame frame;
    const Bytes bytes = BytesOf(SampleFrame(frame));
    // Only the presence of the variable is tested, so even the value 0 triggers the rewrite. The
    // temporary stream is destroyed at the end of the statement, which flushes and closes the file
    // before it is opened again below.
    if (std::getenv("QOR_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in.good()) << golden;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const Bytes stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, bytes);
    QorInputFrame back;
    BinaryReader r(stored);
    // Reading the stored bytes, and not the fresh ones, shows that the reader still understands
    // the file; writing the result again shows that no stored field was lost.
    back.Read(r);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(BytesOf(back), stored);
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Any damaged byte either reads or fails with a framework error: no crash, no overread.
TEST(InputFrameTest, DamagedBytesNeverCrash) {
    QorInputFrame sample;
    const Bytes good = BytesOf(SampleFrame(sample));
    const std::uint8_t values[] = {0x00, 0x01, 0x03, 0x7F, 0x80, 0xC3, 0xF0, 0xFF};
    int failures = 0;
    // Puts eight values in turn at each position, on a new copy each time, so exactly one byte is
    // replaced per run. Setting index 3 to 0x80, for example, turns the action count of 3 into a
    // negative number, which is refused.
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (std::uint8_t v : values) {
            Bytes damaged = good;
            damaged[i] = v;
            QorInputFrame frame;
            BinaryReader r(damaged);
            try {
                frame.Read(r);
            } catch (const Error&) {
                ++failures;
            }
        }
    }
    // Makes sure that some damage really was refused; a reader that accepted everything would
    // otherwise pass.
    EXPECT_GT(failures, 0);
}

}  // namespace
}  // namespace qor
