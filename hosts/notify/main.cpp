// pawvilla-notify: shows one notification of the game through the desktop's notification
// service (org.freedesktop.Notifications on the session bus) and, when the player picks
// "Open", starts the game on it. The game plans it: a timer of the user's service manager (or
// the running game itself) starts this program with the notification's file.
#include <gio/gio.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

struct Payload {
    int32_t id = 0;
    std::string title;
    std::string text;
    std::string icon;
    std::string intentData;
    std::vector<std::string> open;
};

std::optional<Payload> readPayload(const std::string& path, std::string& problem) {
    std::ifstream in(path);
    if (!in) {
        problem = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    const Json j = Json::parse(text.str(), nullptr, false);
    if (!j.is_object()) {
        problem = path + " is not a notification file of the game";
        return std::nullopt;
    }
    Payload p;
    p.id = j.value("id", 0);
    p.title = j.value("title", "Pawvilla");
    p.text = j.value("text", "");
    p.icon = j.value("icon", "");
    p.intentData = j.value("intentData", "");
    if (auto it = j.find("open"); it != j.end() && it->is_array())
        for (const auto& a : *it)
            if (a.is_string()) p.open.push_back(a.get<std::string>());
    return p;
}

struct Waiting {
    GMainLoop* loop = nullptr;
    guint32 serverId = 0;
    bool opened = false;
    bool closed = false;
};

void onSignal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* signal,
              GVariant* parameters, gpointer data) {
    auto* w = static_cast<Waiting*>(data);
    guint32 id = 0;
    if (g_strcmp0(signal, "ActionInvoked") == 0) {
        const gchar* action = nullptr;
        g_variant_get(parameters, "(u&s)", &id, &action);
        if (id != w->serverId) return;
        if (g_strcmp0(action, "default") == 0 || g_strcmp0(action, "open") == 0) w->opened = true;
    } else if (g_strcmp0(signal, "NotificationClosed") == 0) {
        guint32 reason = 0;
        g_variant_get(parameters, "(uu)", &id, &reason);
        if (id != w->serverId) return;
        w->closed = true;
    } else {
        return;
    }
    g_main_loop_quit(w->loop);
}

gboolean onTimeout(gpointer data) {
    g_main_loop_quit(static_cast<Waiting*>(data)->loop);
    return G_SOURCE_REMOVE;
}

bool startGame(const Payload& p) {
    if (p.open.empty()) return false;
    std::vector<std::string> args = p.open;
    args.push_back("--notification");
    args.push_back(std::to_string(p.id));
    if (!p.intentData.empty()) {
        args.push_back("--notification-data");
        args.push_back(p.intentData);
    }
    std::vector<gchar*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    GError* error = nullptr;
    GPid game = 0;
    // Straight from the argument list: no shell sees the data.
    const gboolean ok = g_spawn_async(nullptr, argv.data(), nullptr,
                                      GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr,
                                      nullptr, &game, &error);
    if (!ok) {
        std::fprintf(stderr, "pawvilla-notify: cannot start the game (%s): %s\n", args[0].c_str(),
                     error ? error->message : "unknown error");
        g_clear_error(&error);
        return false;
    }
    // The timer's service ends when this program does, and the service manager then stops every
    // process of it: the game it started would be closed the moment it opens. So this program
    // stays until the player leaves the game.
    int status = 0;
    while (waitpid(game, &status, 0) < 0 && errno == EINTR) {
    }
    g_spawn_close_pid(game);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows one notification of Pawvilla and opens the game when the player picks \"Open\"."};
    std::string payloadPath;
    double waitSeconds = 24 * 3600;
    app.add_option("--payload", payloadPath, "the notification's file, written by the game")->required();
    app.add_option("--wait", waitSeconds, "seconds to wait for the player's answer (default: a day)");
    app.set_version_flag("--version", std::string("pawvilla-notify ") + PAWVILLA_VERSION_STRING);
    CLI11_PARSE(app, argc, argv);

    std::string problem;
    const auto payload = readPayload(payloadPath, problem);
    if (!payload) {
        std::fprintf(stderr, "pawvilla-notify: %s\n", problem.c_str());
        return 2;
    }

    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        std::fprintf(
            stderr,
            "pawvilla-notify: cannot reach the session bus (%s); notifications need a desktop session\n",
            error ? error->message : "unknown error");
        g_clear_error(&error);
        return 1;
    }

    Waiting waiting;
    waiting.loop = g_main_loop_new(nullptr, FALSE);
    // Listen before asking, so an answer that comes at once is not missed. Only the notification
    // service's own answers count: any program on the bus can send a signal of that name.
    const guint subscription = g_dbus_connection_signal_subscribe(
        bus, "org.freedesktop.Notifications", "org.freedesktop.Notifications", nullptr,
        "/org/freedesktop/Notifications", nullptr, G_DBUS_SIGNAL_FLAGS_NONE, onSignal, &waiting, nullptr);

    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    for (const char* a : {"default", "Open", "open", "Open"}) g_variant_builder_add(&actions, "s", a);
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string("pawvilla"));
    g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(1));

    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
        "org.freedesktop.Notifications", "Notify",
        g_variant_new("(susssasa{sv}i)", "Pawvilla", guint32(0), payload->icon.c_str(),
                      payload->title.c_str(), payload->text.c_str(), &actions, &hints, gint32(-1)),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
    if (!reply) {
        std::fprintf(stderr, "pawvilla-notify: the desktop's notification service did not take it (%s)\n",
                     error ? error->message : "unknown error");
        g_clear_error(&error);
        g_dbus_connection_signal_unsubscribe(bus, subscription);
        g_object_unref(bus);
        return 1;
    }
    g_variant_get(reply, "(u)", &waiting.serverId);
    g_variant_unref(reply);

    g_timeout_add(guint(std::max(0.0, waitSeconds) * 1000.0), onTimeout, &waiting);
    g_main_loop_run(waiting.loop);

    int code = 0;
    if (waiting.opened && !startGame(*payload)) code = 1;
    g_dbus_connection_signal_unsubscribe(bus, subscription);
    g_main_loop_unref(waiting.loop);
    g_object_unref(bus);
    return code;
}
