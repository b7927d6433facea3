import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import check_game_statics as c  # noqa: E402


def found(source):
    return [name for _, name, _ in c.scan(c.strip(source))]


class MutableStatics(unittest.TestCase):
    def test_each_form_of_mutable_state_is_found(self):
        cases = {
            "int counter = 0;": ["counter"],
            "namespace a { namespace { std::vector<int> seen; } }": ["seen"],
            "std::atomic<int> hits{0};": ["hits"],
            "void f() { static int calls = 0; ++calls; }": ["calls"],
            "Foo& g() { static Foo* made = new Foo; return *made; }": ["made"],
            "void h() { if (x) { static std::map<std::string, int> cache; } }": ["cache"],
            "struct S { static inline int page = 0; };": ["page"],
            "class C { public: inline static Ref<C> instance_; };": ["instance_"],
            "std::string& id() { static std::string id; return id; }": ["id"],
            "void f() { auto r = [] { static int n; return n; }; }": ["n"],
            "void k() { static const char* names[] = {\"a\"}; }": ["names"],
            "void t() { thread_local std::string buffer; }": ["buffer"],
            "const Foo* held() { static const Foo* innermost = nullptr; return innermost; }": ["innermost"],
        }
        for source, names in cases.items():
            with self.subTest(source=source):
                self.assertEqual(found(source), names)

    def test_constants_functions_and_types_pass(self):
        cases = [
            "constexpr int kMax = 3;",
            "const char* const kNames[] = {\"a\", \"b\"};",
            "const std::map<std::string, int> table = {{\"a\", 1}};",
            "void f() { static const std::vector<int> table = {1, 2}; }",
            "void f() { static constexpr float k = 0.5f; }",
            "struct S { static constexpr int kSize = 4; static void reset(); int field = 0; };",
            "int main(int argc, char** argv) { int local = 0; return local; }",
            "class Foo; struct Bar { int x; };",
            "using Name = std::string;",
            "bool Foo::operator==(const Foo& o) const { return x == o.x; }",
            "int Foo::count() const { static_assert(sizeof(int) == 4); return 0; }",
            "enum class Kind { A, B };",
            "// static int commented = 0;\nconst char* const text = \"static int x = 0;\";",
            "void g() { auto f = [](int a) { return a + 1; }; }",
            "Widget& Widget::instance() { return gameContext().get<Widget>(); }",
        ]
        for source in cases:
            with self.subTest(source=source):
                self.assertEqual(found(source), [])

    def test_every_allowed_entry_names_its_file_and_reason(self):
        for key, why in c.ALLOWED.items():
            self.assertRegex(key, r"^game/\S+: \w+$")
            self.assertTrue(why.strip())


if __name__ == "__main__":
    unittest.main()
