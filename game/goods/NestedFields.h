#pragma once
// Reading values nested inside a component's fields (an item's states, a bowl's fill pictures)
// with the same checks the engine applies to the fields themselves: unknown keys, wrong types
// and missing pictures are reported on the component's reader, so the template fails with its
// file named.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace pawvilla {

class FieldReader;

// Calls `readOne` with a reader over each object of the list under `key` ("states[1]: ..." in
// messages). A missing key reads as an empty list.
void readObjectList(FieldReader& fields, const std::string& key,
                    const std::function<void(FieldReader& element, size_t index)>& readOne);

// A list of picture paths; every picture must exist.
std::vector<SpriteRef> readSpriteList(FieldReader& fields, const std::string& key);

}  // namespace pawvilla
