#pragma once
// The permanent id of a place or a cell. Stored placements, food amounts and visits refer to
// these ids, so they are authored once and never change between versions of a level.
//
// While an id's object is live in a scene it is registered process-wide; a second live object
// with the same id is a content fault: its registration fails (and is logged), the first one
// keeps it. Catalogue copies that are never shown (detached templates) never register.
#include <map>
#include <string>

#include "engine/Component.h"

namespace pawvilla {

class UniqueId : public Component {
public:
    UniqueId() = default;
    explicit UniqueId(std::string id) : uniqueId(std::move(id)) {}

    std::string uniqueId;

    // Whether this object holds its id in the registry (false for the second of two).
    bool isRegistered() const { return registered_; }

    // The live object that holds `id`, or null.
    static UniqueId* find(const std::string& id);
    static size_t registeredCount();

    void loadFields(FieldReader& fields) override;
    void start() override;
    void onDestroy() override;
    ~UniqueId() override;

private:
    void unregister();
    bool registered_ = false;
};

}  // namespace pawvilla
