"""Keeps the cat table in docs/cats.md in step with the roster (between two marker lines)."""

BEGIN = "<!-- catgen:table:begin -->"
END = "<!-- catgen:table:end -->"


def short(name):
    return name.replace("Animation_", "")


def table(entries, animations):
    rows = ["| id | picture set | name | temperament | coat | animations (frames) | gift |",
            "| --- | --- | --- | --- | --- | --- | --- |"]
    for e in entries:
        anims = ", ".join("%s (%d)" % (short(a), animations[a][1]) for a in e.animations)
        rows.append("| %d | `%s` | %s | %s | %s | %s | %s |" % (
            e.id, e.visual_type, e.name, e.temperament, e.describe, anims, ('"%s"' % e.gift) if e.gift else ""))
    return "\n".join(rows)


def refresh(path, entries, animations):
    with open(path, encoding="utf-8") as fh:
        text = fh.read()
    if BEGIN not in text or END not in text:
        return
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(head + BEGIN + "\n" + table(entries, animations) + "\n" + END + tail)
