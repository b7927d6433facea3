import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import check_co_await_lambdas as c  # noqa: E402


def found(source):
    return [expression for _, expression in c.scan(c.strip(source))]


class LambdasInCoAwait(unittest.TestCase):
    def test_a_lambda_anywhere_in_the_expression_is_found(self):
        cases = [
            "co_await waitUntil([arc] { return !arc.get(); });",
            "co_await waitUntil(std::function<bool()>([this, ref] { return ready(ref); }));",
            "if (x) co_await child(([sp] { return Tracked(); })());",
            "co_await waitUntil(\n    [&] {\n        return done;\n    });",
            "auto v = co_await fetch(1, [=](int a) { return a; });",
            "while (busy()) co_await waitUntil([] { return true; });",
        ]
        for source in cases:
            with self.subTest(source=source):
                self.assertEqual(len(found("Routine r() { " + source + " }")), 1)

    def test_named_lambdas_indexes_and_other_statements_pass(self):
        cases = [
            "std::function<bool()> gone = [arc] { return !arc.get(); }; co_await waitUntil(gone);",
            "co_await waitSeconds(delays[i]);",
            "co_await fade(groups[0], 0, 1); auto f = [x] { return x; };",
            "co_await bringIntoView(Ref<Node>(&views[k]->node()));",
            "co_await nextFrame(); [[maybe_unused]] int a = 0;",
            "// co_await waitUntil([x] { return x; });\nco_await nextFrame();",
            "log(\"co_await waitUntil([x] {})\"); co_await nextFrame();",
            "if (co_await ready()) { auto l = [this] { go(); }; l(); }",
        ]
        for source in cases:
            with self.subTest(source=source):
                self.assertEqual(found("Routine r() { " + source + " }"), [])

    def test_the_line_is_the_co_awaits(self):
        self.assertEqual(c.scan(c.strip("Routine r() {\n    co_await nextFrame();\n"
                                        "    co_await waitUntil([p] { return p; });\n}")),
                         [(3, "co_await waitUntil([p] { return p; })")])


if __name__ == "__main__":
    unittest.main()
