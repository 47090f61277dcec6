#!/usr/bin/env python3
"""The Lua stack check on a small tree of planted files: it must fail on each
function that works on a stack without the guard, naming it, and pass the ones
that open with it or are exempt. Usage: check_lua_stack_test.py <root>"""
import os
import sys
import unittest

from planted_tree import Tree

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(ROOT, "tools", "check_lua_stack.py")

# The facade header the check reads its call names from.
FACADE = """
    struct lua_State;
    class QorLuaLib {
    public:
        static void lua_pushnil(lua_State* L);
        static int CreateRef(lua_State* L);
    };
"""


class LuaStackCheck(Tree):
    def setUp(self):
        super().setUp()
        self.write("src/script/qor_lua_lib.h", FACADE)

    def check(self):
        return self.run_tool(CHECK, self.root)

    # Catches a check that passes everything: an unguarded function must fail,
    # named with its file, line and first call.
    def test_fails_on_a_planted_function_without_the_guard(self):
        self.write("src/a/good.cpp", """
            int Good(lua_State* L) {
                QorLuaStackCheck check(L, 1);
                lua_pushnil(L);
                return 1;
            }
        """)
        ok = self.check()
        self.assertEqual(ok.returncode, 0, ok.stderr)
        self.write("src/a/bad.cpp", """
            #include "x.h"

            void Bad(lua_State* L, int n) {
                lua_pushinteger(L, n);
                lua_setfield(L, -2, "n");
            }
        """)
        bad = self.check()
        self.assertEqual(bad.returncode, 1)
        self.assertIn("src/a/bad.cpp:3: Bad takes a lua_State* and calls lua_pushinteger without opening with "
                      "QorLuaStackCheck", bad.stderr)
        self.assertNotIn("good.cpp", bad.stderr)

    # Catches guards that are not seen (each form, placed after harmless
    # statements) and exemptions that are not honoured, and a check that counts
    # code that never reaches the stack.
    def test_passes_guarded_and_exempt_functions(self):
        cases = {
            "restoring": """
                void F(lua_State* L) {
                    auto restore = QorLuaStackCheck::Restoring(L);
                    lua_getglobal(L, "qor");
                }
            """,
            "const, qualified, after an early return": """
                bool Foo::F(lua_State* lua, int ref) const {
                    if (ref < 0) return false;
                    const qor::QorLuaStackCheck check(lua);
                    return L_::lua_rawgeti(lua, -1, ref) != 0;
                }
            """,
            "a lambda bound as a C function": """
                const lua_CFunction f = [](lua_State* L) -> int {
                    QorLuaStackCheck check(L, 1);
                    lua_pushnil(L);
                    return 1;
                };
            """,
            "no Lua call, only host helpers": """
                void F(lua_State* L) { PushThing(L); out.CreateRef(L); }
                using Fn = int (*)(lua_State* L);
                void Declared(lua_State* L);
                // lua_pushnil(L) in a comment, "lua_pushnil(L)" in a text
                void G(lua_State* L) { Log("lua_pushnil(L)"); }
            """,
            "marked above": """
                // Reads the guard's own frame.
                // No stack check: the guard's own implementation.
                const void* Frame(lua_State* L) { return lua_getstack(L, 0, nullptr) ? L : nullptr; }
            """,
            "a marked file": """
                // No stack check in this file: each function stands for one Lua call.
                void F(lua_State* L, int n) { lua_settop(L, n); }
                void G(lua_State* L) { lua_pushnil(L); }
            """,
            "marked in the body": """
                void F(lua_State* L, int n) {
                    // No stack check: moves the top by n, as lua_settop does.
                    lua_settop(L, n);
                }
            """,
        }
        for i, (name, text) in enumerate(cases.items()):
            self.write(f"src/ok/case{i}.cpp", text)
        self.write("src/platform/qlua/lua/lib.cpp", "int luaopen_x(lua_State* L) { lua_newtable(L); return 1; }\n")
        self.write("tests/a/test.cpp", "void T(lua_State* L) { lua_pushnil(L); }\n")
        ok = self.check()
        self.assertEqual(ok.returncode, 0, ok.stderr)
        self.assertIn("in 8 files", ok.stdout)  # the cases and the facade header

    # Catches a check fooled by a guard that comes too late or sits in an inner
    # block, by a marker without its reason, by a nested C function, or blind to
    # the facade's calls and to template and constructor definitions.
    def test_fails_on_each_planted_fault(self):
        cases = [
            ("guard after the first call", """
                void F(lua_State* L) {
                    lua_pushnil(L);
                    QorLuaStackCheck check(L, 1);
                }
            """, "F takes a lua_State* and calls lua_pushnil"),
            ("guard in an inner block", """
                void F(lua_State* L, bool b) {
                    if (b) {
                        QorLuaStackCheck check(L);
                    }
                    lua_pushnil(L);
                }
            """, "F takes a lua_State* and calls lua_pushnil"),
            ("marker without a reason", """
                // No stack check:
                void F(lua_State* L) { lua_pushnil(L); }
            """, "F takes a lua_State* and calls lua_pushnil"),
            ("file marker without a reason", """
                // No stack check in this file:
                void F(lua_State* L) { lua_pushnil(L); }
            """, "F takes a lua_State* and calls lua_pushnil"),
            ("an unguarded lambda inside a guarded function", """
                void F(lua_State* L) {
                    QorLuaStackCheck check(L);
                    Register(L, [](lua_State* s) { lua_pushnil(s); return 1; });
                }
            """, "lambda takes a lua_State* and calls lua_pushnil"),
            ("a facade call", """
                int Ref(lua_State* L) { return QorLuaLib::CreateRef(L); }
            """, "Ref takes a lua_State* and calls CreateRef"),
            ("a template specialisation", """
                template <>
                Id PopFromLua<Id>(lua_State* L) {
                    return Id(luaL_checkinteger(L, -1));
                }
            """, "PopFromLua takes a lua_State* and calls luaL_checkinteger"),
            ("a constructor with initialisers", """
                Reader::Reader(lua_State* L) : top_(0), data_{1, 2} {
                    top_ = lua_gettop(L);
                }
            """, "Reader takes a lua_State* and calls lua_gettop"),
        ]
        for name, text, message in cases:
            with self.subTest(name):
                self.write("src/b/planted.cpp", text)
                bad = self.check()
                self.assertEqual(bad.returncode, 1, name)
                self.assertIn(message, bad.stderr)
                self.assertIn("1 functions work on a Lua stack without the stack check", bad.stderr)


if __name__ == "__main__":
    unittest.main()
