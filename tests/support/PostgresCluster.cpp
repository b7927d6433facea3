/*
 * Runs PostgreSQL's own programs to create, start and stop a private server. start() fills in the
 * program folder, data folder, socket folder, port and user before its first call of run(), which
 * builds every command line from them. Any failure returns null, and destroying the half-built
 * object removes its folder. Databases are created on demand when a connection string is asked
 * for.
 */
#include "tests/support/PostgresCluster.h"

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tests/support/RunProcess.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// The newest installed server's programs, or empty.
std::string findBin() {
    std::vector<fs::path> found;
    // With an error code, a missing folder gives an empty loop instead of an exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ec))
        if (fs::exists(entry.path() / "bin" / "initdb") && fs::exists(entry.path() / "bin" / "pg_ctl"))
            found.push_back(entry.path() / "bin");
    if (found.empty()) return "";
    // Compares the version folders above bin as numbers: as text "9" would sort after "16".
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
        return std::stoi(a.parent_path().filename().string()) <
               std::stoi(b.parent_path().filename().string());
    });
    return found.back().string();
}

// Binding to port 0 makes the kernel pick a free port, which is read back before the socket is
// closed. A fixed number is returned if that fails.
int freePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    close(fd);
    return port ? port : 54329;
}

}  // namespace

bool PostgresCluster::programsMissing() {
    return findBin().empty();
}

bool PostgresCluster::run(const std::string& program, const std::vector<std::string>& args,
                          std::string* output) {
    std::vector<std::string> argv;
    // The "--" ends runuser's own options, so that those in `args` reach the program.
    if (asPostgres_) {
        // runuser lives in sbin, which a test's PATH may not hold.
        std::string runuser = "runuser";
        for (const char* p : {"/usr/sbin/runuser", "/sbin/runuser", "/usr/bin/runuser"})
            if (access(p, X_OK) == 0) runuser = p;
        argv = {runuser, "-u", "postgres", "--"};
    }
    argv.push_back(bin_ + "/" + program);
    argv.insert(argv.end(), args.begin(), args.end());
    const ProcessResult r = runProcess(argv);
    // Standard output comes first, then standard error, whatever order they were printed in.
    if (output) *output = r.out + r.err;
    return r.exitCode == 0;
}

std::unique_ptr<PostgresCluster> PostgresCluster::start(std::string* why) {
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<PostgresCluster> c(new PostgresCluster());
    c->bin_ = findBin();
    if (c->bin_.empty()) {
        if (why) *why = "PostgreSQL's server programs are not installed (/usr/lib/postgresql/*/bin)";
        return nullptr;
    }
    c->data_ = c->dir_.file("data");
    c->socket_ = c->dir_.path();
    c->port_ = freePort();
    if (geteuid() == 0) {
        const passwd* pw = getpwnam("postgres");
        if (!pw) {
            if (why) *why = "running as root, and there is no postgres user to run PostgreSQL as";
            return nullptr;
        }
        c->asPostgres_ = true;
        // Must come before initdb, which then runs as postgres and has to create the data folder
        // in here.
        if (chown(c->dir_.path().c_str(), pw->pw_uid, pw->pw_gid) != 0) {
            if (why) *why = "cannot hand the temporary folder to the postgres user";
            return nullptr;
        }
        // The folders above must let the postgres user through.
        for (fs::path p = fs::path(c->dir_.path()).parent_path(); p != p.root_path(); p = p.parent_path())
            if ((fs::status(p).permissions() & fs::perms::others_exec) == fs::perms::none) {
                if (why) *why = "the postgres user cannot reach " + p.string();
                return nullptr;
            }
    }
    std::string out;
    // "trust" lets the tests connect without a password, and --no-sync skips flushing files that
    // are thrown away anyway.
    if (!c->run("initdb",
                {"-D", c->data_, "-U", "pawvilla", "-A", "trust", "-E", "UTF8", "--locale=C", "--no-sync"},
                &out)) {
        if (why) *why = "initdb failed: " + out;
        return nullptr;
    }
    // The empty listen_addresses turns TCP off, so the port only serves to name the socket file.
    // The other settings give up crash durability for speed.
    const std::string options =
        "-k " + c->socket_ + " -p " + std::to_string(c->port_) +
        " -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
    // -w waits, for up to 30 seconds, until the server is ready, so callers can connect as soon as
    // start() returns.
    if (!c->run("pg_ctl",
                {"-D", c->data_, "-o", options, "-l", c->dir_.file("server.log"), "-w", "-t", "30", "start"},
                &out)) {
        if (why) *why = "pg_ctl start failed: " + out + readFile(c->dir_.file("server.log"));
        return nullptr;
    }
    // Set only once the server runs, so that the destructor does not try to stop one that never
    // started.
    c->started_ = true;
    return c;
}

PostgresCluster::~PostgresCluster() {
    // Immediate mode skips the clean shutdown, which is fine for data about to be deleted. This
    // body runs before `dir_` is destroyed, so the server stops before its folder goes.
    if (started_) run("pg_ctl", {"-D", data_, "-m", "immediate", "-w", "stop"}, nullptr);
}

std::string PostgresCluster::conninfo(const std::string& database) {
    // initdb has already made the "postgres" database.
    if (database != "postgres") {
        // Made once; a second call finds it there and the error is harmless.
        std::string created;
        run("createdb", {"-h", socket_, "-p", std::to_string(port_), "-U", "pawvilla", database}, &created);
    }
    return "host=" + socket_ + " port=" + std::to_string(port_) + " user=pawvilla dbname=" + database;
}

std::string PostgresCluster::uri(const std::string& database) {
    // Called only to create the database; the returned string is not needed.
    conninfo(database);
    std::string encoded;
    // A plain slash would end the host part of the URI: /tmp/x becomes %2Ftmp%2Fx.
    for (char ch : socket_) encoded += ch == '/' ? std::string("%2F") : std::string(1, ch);
    return "postgresql://pawvilla@" + encoded + ":" + std::to_string(port_) + "/" + database;
}

}  // namespace pawvilla
