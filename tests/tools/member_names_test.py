#!/usr/bin/env python3
"""The member-name check and rename on small trees of planted files: the check
must list each old-style name, and the rename must touch code and comments only.
Usage: member_names_test.py <root>"""
import os
import sys
import unittest

from planted_tree import Tree

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
NAMES = os.path.join(ROOT, "tools", "rename_members.py")

HOLDER = """
    #include <string>

    // Reads "_count" from the stored form into `_count`.
    class Holder {
    public:
        explicit Holder(int count) : _count(count) {}
        int count() const { return _count; }
        const char* key() const { return "_count"; }

    private:
        int _count = 0;
        static inline int _made = 0;
        static inline Holder* s_instance = nullptr;
        void* _L = nullptr;
    };

    struct Record {
        int _size = 0;
        std::string _label;
    };

    struct Mixed {
        int _width = 0;
        int _height = 0;
        void Set(int width) { _width = width; }
    };

    inline long double operator""_km(long double v) { return v * 1000; }
    inline long double kMarathon = 42.195_km;
"""


class MemberNames(Tree):
    # Catches a check that misses old-style names or proposes the wrong new ones.
    def test_check_lists_each_old_name_with_its_new_one(self):
        self.write("src/a/holder.h", HOLDER)
        run = self.run_tool(NAMES, "--check", self.root)
        self.assertEqual(run.returncode, 1)
        for line in ["_count should be count_", "_made should be made_", "s_instance should be instance_", "_L should be L_", "_size should be size",
                     "_label should be label", "_width should be width_", "_height should be height_"]:
            self.assertIn(f"src/a/holder.h: {line}", run.stdout)
        self.assertNotIn("_km", run.stdout)

    # Catches a rename that changes texts, stored keys or literal suffixes, or
    # gives one class's public fields two styles.
    def test_rename_touches_code_and_comments_only(self):
        self.write("src/a/holder.h", HOLDER)
        self.write("tests/a/holder_test.cpp", """
            #include "a/holder.h"

            int Size(const Record& r) { return r._size + static_cast<int>(r._label.length()); }
        """)
        run = self.run_tool(NAMES, self.root)
        self.assertEqual(run.returncode, 0, run.stderr)
        holder = self.read("src/a/holder.h")
        for text in ['// Reads "_count" from the stored form into `count_`.',
                     "explicit Holder(int count) : count_(count) {}", 'return "_count";',
                     "int count_ = 0;", "static inline int made_ = 0;", "static inline Holder* instance_ = nullptr;", "void* L_ = nullptr;", "int size = 0;", "std::string label;",
                     "int width_ = 0;", "int height_ = 0;", "operator\"\"_km", "42.195_km"]:
            self.assertIn(text, holder)
        self.assertIn("return r.size + static_cast<int>(r.label.length());", self.read("tests/a/holder_test.cpp"))
        again = self.run_tool(NAMES, "--check", self.root)
        self.assertEqual(again.returncode, 0, again.stdout)

    # Catches a rename onto a name the file already has.
    def test_clash_is_reported_and_left_alone(self):
        self.write("src/a/clash.h", """
            class Clash {
                int _value = 0;
                int value_ = 0;
            };
        """)
        run = self.run_tool(NAMES, self.root)
        self.assertEqual(run.returncode, 1)
        self.assertIn("_value: value_ already in src/a/clash.h", run.stderr)
        self.assertIn("int _value = 0;", self.read("src/a/clash.h"))


if __name__ == "__main__":
    unittest.main()
