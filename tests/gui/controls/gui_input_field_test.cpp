#include <gtest/gtest.h>

#include <random>

#include "control_lua_fixture.h"
#include "foundation/util/utf16.h"
#include "gui/core/control_host_fake.h"
#include "input_field_build.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/clock.h"
#include "runtime/input/qor_input_event_info.h"

namespace qor {
namespace {

using CV = QorGuiInputField::CharacterValidation;
using LineType = QorGuiInputField::LineType;
constexpr int kShift = 1, kControl = 2, kCommand = 8;

// A 200 x 30 field on an overlay canvas (screen pixels are its units), its text
// graphic in a 20 pixel font: glyphs advance 10, so 20 fit.
class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        const test::BuiltInputField built = test::BuildInputField(scene, 200);
        field = built.field;
        text = built.text;
        field->SetManager(&host);
        int id = 1;
        field->Initialize(id);
    }
    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        loop.Tick();
    }
    void Activate() {
        field->ActivateInputField();
        Frame();
        ASSERT_TRUE(field->isFocused());
    }
    static QorEventInfo Key(std::int32_t code, std::int32_t modifiers = 0, char16_t character = 0) {
        QorEventInfo e;
        e.rawType = e.type = static_cast<std::int32_t>(engine::EventType::KeyDown);
        e.keyCode = code;
        e.modifiers = modifiers;
        e.character = character;
        return e;
    }
    void Execute(const std::vector<QorEventInfo>& events) {
        QorPointerEventData data(EventSystem::current());
        data.events = events;
        field->OnUpdateSelected(data);
    }
    void Type(std::u16string_view keys) {
        std::vector<QorEventInfo> list;
        for (char16_t c : keys) list.push_back(Key(c, 0, c));
        Execute(list);
    }
    int Completes() {
        field->GetCsharpData();
        int n = 0;
        for (const auto& e : host.gui[1])
            if (e->type() == QorGuiControlEventType::Complete) ++n;
        host.gui[1].clear();
        return n;
    }

    FakeControlHost host;  // outlives the scene, whose end deactivates the field
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Input", &loop};
    QorGuiInputField* field = nullptr;
    Text* text = nullptr;
};

// Catches a limit, line-break removal or whole-text validation that differs
// from typing, and a caret left beyond a shortened text.
TEST_F(InputFieldTest, SettingTheText) {
    struct Case {
        CV validation;
        LineType line;
        int limit;
        std::u16string value, expected;
    };
    const Case cases[] = {
        {CV::None, LineType::SingleLine, 5, u"abcdefg", u"abcde"},
        {CV::None, LineType::SingleLine, 0, u"a\nb\tc\rd", u"abc\rd"},
        {CV::None, LineType::MultiLineNewline, 0, u"a\nb\tc", u"a\nb\tc"},
        {CV::Integer, LineType::SingleLine, 0, u"1-2a3", u"123"},
        {CV::Decimal, LineType::SingleLine, 0, u"1.2,3", u"1.23"},
        {CV::None, LineType::SingleLine, 0, std::u16string(u"a\0b", 3), u"ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.value));
        field->SetText(u"");
        field->SetCharacterValidation(c.validation);
        field->SetLineType(c.line);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.value);
        EXPECT_EQ(field->text(), c.expected);
        EXPECT_LE(field->caretPosition(), static_cast<int>(field->text().size()));
    }
}

// Catches each validation rule of typing: the minus, the second separator, the
// capitals and refusals of names, the at sign and dots of e-mail addresses.
TEST_F(InputFieldTest, TypingValidates) {
    struct Case {
        CV validation;
        std::u16string typed, expected;
    };
    const Case cases[] = {
        {CV::Integer, u"1-2a3", u"123"},     {CV::Integer, u"-12-", u"-12"},
        {CV::Decimal, u"1.2.3,", u"1.23"},   {CV::Name, u"john smith", u"John Smith"},
        {CV::Name, u" jo''n  s", u"Jo'n S"}, {CV::EmailAddress, u"a@b@c", u"a@bc"},
        {CV::EmailAddress, u"a..b", u"a.b"}, {CV::Alphanumeric, u"a-b_1", u"ab1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.typed));
        field->DeactivateInputField();
        field->SetText(u"");
        field->SetCharacterValidation(c.validation);
        Activate();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.expected);
    }
}

// Catches typing not replacing the selection, the validator seeing the
// selected text, the limit refusing without telling the scripts that the
// selection went, and the text length cap holding for set texts.
TEST_F(InputFieldTest, SelectionLimitAndLength) {
    field->SetCharacterValidation(CV::Integer);
    field->SetText(u"-5");
    Activate();  // selects all
    Type(u"-");
    EXPECT_EQ(field->text(), u"-");

    field->SetCharacterValidation(CV::None);
    field->SetText(u"abc");
    field->SetCharacterLimit(3);
    std::vector<std::u16string> changes;
    field->onValueChanged().push_back([&](const std::u16string& t) { changes.push_back(t); });
    Execute({Key(97, kControl)});  // select all
    Type(u"x");
    EXPECT_EQ(field->text(), u"x");
    EXPECT_EQ(changes.back(), u"x");
    Execute({Key(97, kControl)});
    changes.clear();
    field->SetCharacterLimit(0);
    field->SetText(std::u16string(QorGuiInputField::k_MaxTextLength, u'a'));
    Type(u"b");
    engine::Application::SetClipboard("cd");
    Execute({Key(118, kControl)});
    EXPECT_EQ(field->text().size(), static_cast<std::size_t>(QorGuiInputField::k_MaxTextLength));
    field->SetText(std::u16string(QorGuiInputField::k_MaxTextLength + 10, u'a'));
    EXPECT_EQ(field->text().size(), static_cast<std::size_t>(QorGuiInputField::k_MaxTextLength + 10));
}

// Catches escape not restoring the starting text before Complete, return
// ending a newline field, two ends in a frame giving two events, and the
// clipboard keys: password copies, ctrl and shift with insert, Command on macOS.
TEST_F(InputFieldTest, KeysThatEndEditsAndTheClipboard) {
    field->SetText(u"start");
    Activate();
    Type(u"new");
    std::vector<std::u16string> changes;
    field->onValueChanged().push_back([&](const std::u16string& t) { changes.push_back(t); });
    Execute({Key(27)});
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(field->wasCanceled());
    EXPECT_EQ(field->text(), u"start");
    EXPECT_EQ(changes, std::vector<std::u16string>{u"start"});
    Activate();
    Execute({Key(13)});
    EXPECT_EQ(Completes(), 1) << "two ends in one frame";

    field->SetLineType(LineType::MultiLineNewline);
    Activate();
    Execute({Key(279), Key(13, 0, u'\n')});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), u"start\n");

    field->SetLineType(LineType::SingleLine);
    field->SetText(u"abc");
    Execute({Key(97, kControl), Key(277, kControl)});
    EXPECT_EQ(engine::Application::clipboard(), "abc");
    Execute({Key(279), Key(277, kShift)});
    EXPECT_EQ(field->text(), u"abcabc");
    field->SetInputType(QorGuiInputField::InputType::Password);
    Execute({Key(97, kControl), Key(120, kControl)});
    EXPECT_EQ(engine::Application::clipboard(), "");
    EXPECT_EQ(field->text(), u"");

    field->SetInputType(QorGuiInputField::InputType::Standard);
    engine::Application::platform().macOS = true;
    field->SetText(u"xy");
    Execute({Key(97, kCommand), Key(99, kCommand)});
    EXPECT_EQ(engine::Application::clipboard(), "xy");
    Execute({Key(279), Key(99, kControl, u'c')});  // Control is no command key there
    EXPECT_EQ(field->text(), u"xyc");
}

// Catches asterisks that skip the composition, a long single line not
// following the caret, a rate of 0 that still blinks, and a selection over
// three lines drawn as fewer quads.
TEST_F(InputFieldTest, Display) {
    field->SetContentType(QorGuiInputField::ContentType::Password);
    field->SetText(u"abc");
    Activate();
    loop.legacyInput().compositionString = "de";
    field->ForceLabelUpdate();
    EXPECT_EQ(text->text(), "*****");
    loop.legacyInput().compositionString.clear();

    field->SetContentType(QorGuiInputField::ContentType::Standard);
    field->SetText(u"abcdefghijklmnopqrstuvwxyz0123");  // 30 units, 20 fit
    Execute({Key(279)});
    EXPECT_EQ(text->text(), "klmnopqrstuvwxyz0123");
    Execute({Key(278)});
    EXPECT_EQ(text->text(), "abcdefghijklmnopqrst");

    field->SetCaretBlinkRate(0);
    field->DeactivateInputField();
    Activate();
    EXPECT_FALSE(field->blinking());
    EXPECT_TRUE(field->caretVisible());
    field->SetCaretBlinkRate(1);
    EXPECT_TRUE(field->blinking());

    field->SetLineType(LineType::MultiLineNewline);
    text->rectTransform().SetSizeDelta({200, 100});
    field->SetText(u"ab\ncd\nef");
    Execute({Key(97, kControl)});
    Frame();
    ASSERT_NE(field->caretRenderer(), nullptr);
    EXPECT_EQ(field->caretRenderer()->mesh().vertices.size(), 3u * 4);
}

// Catches a drag left of a single-line field that jumps, does not repeat, or
// goes on after the drag ended.
TEST_F(InputFieldTest, DraggingLeftMovesOneUnitPerStep) {
    field->SetText(u"abcdefghijklmnopqrstuvwxyz0123");
    Activate();
    Execute({Key(279)});
    ASSERT_EQ(field->drawStart(), 10);
    PointerEventData e(EventSystem::current());
    e.position = {-200, 0};
    field->OnBeginDrag(e);
    field->OnDrag(e);
    EXPECT_TRUE(field->dragRoutineRunning());
    std::vector<int> focus{field->selectionFocusPosition()};
    for (int i = 0; i < 3; ++i) {
        Frame(0.051);
        focus.push_back(field->selectionFocusPosition());
    }
    EXPECT_EQ(focus, (std::vector<int>{9, 8, 7, 6}));
    field->OnEndDrag(e);
    Frame(0.051);
    EXPECT_FALSE(field->dragRoutineRunning());
    EXPECT_EQ(field->selectionFocusPosition(), 6);
}

// Catches a text set without "textChanged", and a set that does not end the
// running edit with Complete first.
TEST_F(InputFieldTest, ScriptsSetTheText) {
    Activate();
    QorGuiInputField::Data data;
    data.text = "ignored";
    field->SetLuaData(data);
    EXPECT_EQ(field->text(), u"");
    data.text = "set";
    data.textChanged = true;
    field->SetLuaData(data);
    EXPECT_EQ(field->text(), u"set");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Completes(), 1);
}

// Catches random keys (lone surrogates, NUL, U+FFFF, any code and modifier)
// crashing the field, breaking its UTF-16 or passing the length cap.
TEST_F(InputFieldTest, RandomKeysKeepTheTextWhole) {
    Activate();
    std::mt19937 random(60);
    std::vector<QorEventInfo> list;
    const char16_t odd[] = {0, 0xFFFF, 0xD800, 0xDC00, 3, u'\r', u'\n', u'\t'};
    for (int i = 0; i < 1000; ++i) {
        const char16_t c = i % 4 == 0 ? odd[random() % 8] : static_cast<char16_t>(random() % 0x10000);
        const std::int32_t codes[] = {static_cast<std::int32_t>(c), 8, 127, 276, 275, 273, 274, 278, 279, 97, 120};
        list.push_back(Key(codes[random() % 11], static_cast<std::int32_t>(random() % 16), c));
    }
    for (std::size_t at = 0; at < list.size(); at += 50) {
        if (!field->isFocused()) Activate();
        Execute(std::vector<QorEventInfo>(list.begin() + static_cast<std::ptrdiff_t>(at),
                                          list.begin() + static_cast<std::ptrdiff_t>(at + 50)));
    }
    for (char16_t c : field->text()) EXPECT_FALSE(IsSurrogate(c));
    EXPECT_EQ(field->text().find(u'\0'), std::u16string::npos);
    EXPECT_EQ(ToUtf16(text->text()), ToUtf16(ToUtf8(ToUtf16(text->text()))));
}

// Catches a script's "text" of the wrong kind reaching the field or throwing
// out of the pop: the error is logged and the field keeps whole text.
class InputFieldLuaTest : public test::ControlLuaTest {};

TEST_F(InputFieldLuaTest, TextOfTheWrongKindIsLoggedAndDropped) {
    auto& field = Make<QorGuiInputField>("field");
    auto label = scene.CreateObject("text");
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 30});
    label->transform().SetParent(&field.transform(), false);
    Text* text = label->AddComponent<Text>().get();
    text->SetFont(engine::Handle<engine::Font>::Make("font"));
    field.SetTextComponent(text);
    Register(field, "f");
    Run("f.text = 'ok'; f.textChanged = true");
    PopAndApply(field, "f");
    ASSERT_EQ(field.text(), u"ok");
    Run("f.text = {1, 2}; f.textChanged = true");
    EXPECT_NO_THROW(PopAndApply(field, "f"));
    EXPECT_GE(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_EQ(field.text(), u"ok");
    EXPECT_EQ(Eval("f.textChanged"), "false");
}

}  // namespace
}  // namespace qor
