/*
 * Keeps a component's state changes visible to the engine: each one that matters to its cached
 * lists is reported to Node, and removal is only marked here and carried out at the end of the
 * frame.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Templates.h"

namespace pawvilla {

Component::~Component() {
    // The engine's lists hold plain pointers, so they must count as outdated once a component
    // goes.
    Node::noteTreeChange();
    endLife();
}

bool Component::isLive() const {
    return node_ && enabled_ && !destroying_ && node_->activeInHierarchy() &&
           !node_->isDestroyingInHierarchy();
}

void Component::setEnabled(bool e) {
    // Setting the same value again must not make the engine rebuild its lists.
    if (enabled_ == e) return;
    enabled_ = e;
    Node::noteTreeChange();
}

void Component::destroy() {
    if (destroying_) return;
    destroying_ = true;
    Node::notePendingDestroy();
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    // Log lines read better without the namespace.
    const std::string ns = "pawvilla::";
    if (name.rfind(ns, 0) == 0) name = name.substr(ns.size());
    return name;
}

RoutineHandle Component::startRoutine(Routine routine, std::string name) {
    // The given name wins, then the routine's own, then one like "PopUpMessage on Panel".
    if (name.empty() && !routine.name().empty()) name = routine.name();
    if (name.empty()) name = typeName() + (node_ ? " on " + node_->name() : std::string());
    return engine().startRoutine(*this, std::move(routine), std::move(name));
}

void Component::loadFields(FieldReader&) {}

}  // namespace pawvilla
