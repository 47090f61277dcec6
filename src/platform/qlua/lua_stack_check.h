#pragma once
// QorLuaStackCheck: the guard that opens every scope working on a Lua stack. It
// notes the top on entry and, when the scope ends,
// - normally: asserts (QOR_ASSERT, so in Debug and test builds) that the top moved
//   by `delta`: 0 for a scope that leaves the stack as it found it, 1 for one that
//   leaves one result, -1 for one that takes one value;
// - through an exception of the host: sets the top back to its entry value, so
//   the code that catches it finds the stack as it was;
// - through one of Lua's own errors or yields: leaves the stack alone. Lua needs
//   the error value on top until it catches the throw, and resets the stack then.
// A restorer (Restoring) sets the top back on every exit instead, for scopes that
// drop whatever they pushed; it asserts only that nothing below its entry went.
//
// Includes no Lua header, so the host's facades can offer it too.

struct lua_State;

namespace qor {

class QorLuaStackCheck {
public:
    explicit QorLuaStackCheck(lua_State* L, int delta = 0);
    static QorLuaStackCheck Restoring(lua_State* L) { return QorLuaStackCheck(L, 0, Exit::Restore); }
    ~QorLuaStackCheck();
    QorLuaStackCheck(const QorLuaStackCheck&) = delete;
    QorLuaStackCheck& operator=(const QorLuaStackCheck&) = delete;

    // Drops what the scope pushed so far: the top goes back to its entry value at
    // once, and the scope is then expected to end there.
    void Restore();
    // The top on entry.
    int top() const { return top_; }

private:
    enum class Exit { Check, Restore };
    QorLuaStackCheck(lua_State* L, int delta, Exit exit);
    bool MayRestore() const;

    lua_State* L_;
    const void* frame_;  // the call the scope runs in (null outside any)
    int top_;
    int delta_;
    int exceptions_;  // the host's exceptions in flight on entry
    int luaThrows_;   // Lua's throws in flight on entry
    Exit exit_;
};

}  // namespace qor
