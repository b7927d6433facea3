#pragma once
// A throwaway PostgreSQL cluster for one test program: initdb and pg_ctl on a temporary folder,
// listening only on a Unix socket in that folder. PostgreSQL refuses to run as root, so as root
// the cluster belongs to the "postgres" user and is run through runuser.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace pawvilla {

class PostgresCluster {
public:
    // Starts one; null with the reason in `why` when the server's programs are not installed
    // (/usr/lib/postgresql/*/bin) or it cannot start.
    static std::unique_ptr<PostgresCluster> start(std::string* why);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // A libpq connection string of a database of its own (made on the first call for each name).
    std::string conninfo(const std::string& database = "postgres");
    // The same as a URI (postgresql://...).
    std::string uri(const std::string& database = "postgres");

    // True when the programs are missing (the tests then skip rather than fail).
    static bool programsMissing();

private:
    PostgresCluster() = default;
    bool run(const std::string& program, const std::vector<std::string>& args, std::string* output);

    TempDir dir_;
    std::string bin_;
    std::string data_;
    std::string socket_;
    int port_ = 0;
    bool asPostgres_ = false;
    bool started_ = false;
};

}  // namespace pawvilla
