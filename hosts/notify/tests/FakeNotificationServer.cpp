// A notification server for tests: owns org.freedesktop.Notifications on the session bus it is
// given, writes each notification it is asked to show as one JSON line to a file, and answers
// the way the test asked: the player picks "Open", the notification is dismissed, or no answer.
//
//   fake-notification-server RECORD_FILE open|close|wait
#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace {

// GDBus checks the arguments of a call against this description before onCall runs, so the inputs
// of Notify must match the format string that unpacks them there.
const char* introspection = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/>
    </method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  </interface>
</node>)";

// State the callbacks share through their data pointer. lastId starts at 6 so that the first
// notification gets 7, the id that the bus test's forged signal names.
struct Server {
    std::string record;
    bool open = true;
    bool silent = false;
    GDBusConnection* bus = nullptr;
    guint32 lastId = 6;
};

// Runs once from the main loop and broadcasts the player's choice with the id last handed out,
// which pawvilla-notify compares with the one it was given.
gboolean answer(gpointer data) {
    auto* s = static_cast<Server*>(data);
    if (s->open)
        g_dbus_connection_emit_signal(s->bus, nullptr, "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", "ActionInvoked",
                                      g_variant_new("(us)", s->lastId, "default"), nullptr);
    else
        g_dbus_connection_emit_signal(s->bus, nullptr, "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", "NotificationClosed",
                                      g_variant_new("(uu)", s->lastId, guint32(2)), nullptr);
    return G_SOURCE_REMOVE;
}

// Escapes quotes, backslashes and line breaks, so a record stays on one line: "vite" inside a body
// is written as \"vite\".
std::string quoted(const char* text) {
    gchar* escaped = g_strescape(text, nullptr);
    std::string out = std::string("\"") + escaped + "\"";
    g_free(escaped);
    return out;
}

void onCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
            GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto* s = static_cast<Server*>(data);
    if (g_strcmp0(method, "Notify") == 0) {
        const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        guint32 replaces = 0;
        GVariant* actions = nullptr;
        GVariant* hints = nullptr;
        gint32 timeout = 0;
        // The & strings point into parameters and must not be freed; @as and @a{sv} hand over
        // references, which are released below.
        g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions,
                      &hints, &timeout);
        std::string line = "{\"app\":" + quoted(app) + ",\"icon\":" + quoted(icon) +
                           ",\"summary\":" + quoted(summary) + ",\"body\":" + quoted(body) + ",\"actions\":[";
        gsize n = 0;
        // Only the array is newly allocated. Its strings belong to actions, so actions must
        // outlive the loop.
        const gchar** list = g_variant_get_strv(actions, &n);
        for (gsize i = 0; i < n; ++i) line += (i ? "," : "") + quoted(list[i]);
        g_free(list);
        line += "]}\n";
        g_variant_unref(actions);
        g_variant_unref(hints);
        if (FILE* f = std::fopen(s->record.c_str(), "a")) {
            std::fputs(line.c_str(), f);
            std::fclose(f);
        }
        ++s->lastId;
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", s->lastId));
        // The reply with the id goes out first and the signal follows about 50 ms later. In wait
        // mode no timer is set, so the client runs into its own timeout.
        if (!s->silent) g_timeout_add(50, answer, s);
    } else if (g_strcmp0(method, "GetCapabilities") == 0) {
        const gchar* caps[] = {"actions", "body", nullptr};
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
    } else if (g_strcmp0(method, "GetServerInformation") == 0) {
        g_dbus_method_invocation_return_value(invocation,
                                              g_variant_new("(ssss)", "fake", "pawvilla", "1", "1.2"));
    } else {
        // Only CloseNotification gets here, since GDBus itself rejects methods the description
        // does not list. It has no result to return.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }
}

void onNameAcquired(GDBusConnection*, const gchar*, gpointer data) {
    auto* s = static_cast<Server*>(data);
    // Tells the test it may go on.
    std::printf("ready\n");
    // Standard output is a pipe in the test and therefore buffered: without the flush the word
    // would stay here and the test would block reading it.
    std::fflush(stdout);
    (void)s;
}

// Also called when the name is already taken. Exiting closes the pipe, so the waiting test reads
// an empty line and fails instead of hanging.
void onNameLost(GDBusConnection*, const gchar*, gpointer) {
    std::fprintf(stderr, "fake-notification-server: cannot own org.freedesktop.Notifications\n");
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fake-notification-server RECORD_FILE open|close|wait\n");
        return 2;
    }
    Server s;
    s.record = argv[1];
    // With "close" both flags end up false, which makes answer send NotificationClosed.
    s.open = std::string(argv[2]) == "open";
    s.silent = std::string(argv[2]) == "wait";
    GError* error = nullptr;
    s.bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!s.bus) {
        std::fprintf(stderr, "fake-notification-server: %s\n", error->message);
        return 1;
    }
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(introspection, nullptr);
    static const GDBusInterfaceVTable vtable = {onCall, nullptr, nullptr, {nullptr}};
    // The object is registered before the name is requested, so a client that finds the name can
    // already call it. The callbacks keep a pointer to s on main's stack, which stays valid
    // because the loop is never quit; the test ends the program with SIGTERM.
    g_dbus_connection_register_object(s.bus, "/org/freedesktop/Notifications", info->interfaces[0], &vtable,
                                      &s, nullptr, nullptr);
    g_bus_own_name_on_connection(s.bus, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
                                 onNameAcquired, onNameLost, &s, nullptr);
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(loop);
    return 0;
}
