#pragma once
// Runs a component hook and keeps an escaping exception at this boundary: it is logged with
// the component's type and node, and the caller goes on with the next component.
#include <exception>
#include <string>

#include "base/Log.h"
#include "engine/Component.h"
#include "engine/Node.h"

namespace pawvilla::detail {

inline std::string describeException(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

template <typename Fn>
bool safeCall(Component& c, const char* hook, Fn&& fn) noexcept {
    try {
        fn();
        return true;
    } catch (...) {
        try {
            std::string where = c.hasNode() ? c.node().path() : std::string("(no node)");
            log::error(c.typeName() + "." + hook + " failed on " + where + ": " +
                       describeException(std::current_exception()));
        } catch (...) {
        }
        return false;
    }
}

}  // namespace pawvilla::detail
