/*
 * Starts the storage server from command-line flags and environment keys, then keeps it running
 * until SIGINT or SIGTERM arrives. The order is fixed: flags, descriptor limit, signal mask, keys,
 * server, seeding, and only then the address on stdout. Notes and errors from main go to stderr,
 * which leaves stdout to that address. An exception from the keys, the server or the seeding ends
 * the run with a failure code.
 */
#include "base/Error.h"
#include "base/File.h"
#include "tools/service/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

/// A key is no flag, as any user can read the command line of a running program. Empty if neither is given.
std::string ReadKey(const std::string& file, const char* variableName) {
    const char* variable = std::getenv(variableName);
    // A named file wins over the variable, even if the file turns out to be empty. The null test
    // matters because getenv returns null for an unset variable, and no std::string may be built
    // from that.
    std::string key = !file.empty() ? Base::File::ReadText(file) : variable != nullptr ? variable : "";
    // For "abc\r\n" the last character to keep is at 2, so erase(3) leaves "abc". If there are
    // only line breaks, the search gives npos, npos + 1 wraps to 0, and the key becomes empty.
    key.erase(key.find_last_not_of("\r\n") + 1);
    return key;
}

/// Each client that waits takes a descriptor: allow as many as the system lets this process have, not the 1,024 that
/// a shell gives by default.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

int main(int argc, char** argv) {
    Service::Options options{.port = Service::kDefaultPort};
    std::string keyFile;
    std::string publisherKeyFile;
    std::string seed;
    CLI::App flags("The web service and object storage of Lanternvale. Prints its address once it is ready.");
    flags.add_option("--folder", options.folder, "Where files, versions and serial numbers are kept")->required();
    flags.add_option("--key-file", keyFile, "Holds the apps' key; otherwise LANTERNVALE_SERVICE_KEY does");
    flags.add_option("--publisher-key-file", publisherKeyFile,
                     "Holds the key that publishes; otherwise LANTERNVALE_PUBLISHER_KEY does. Without one, nobody can");
    flags.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    flags.add_option("--port", options.port, "0 takes any free one")->capture_default_str()->check(CLI::Range(65535));
    flags.add_option("--public-address", options.publicAddress, "How clients reach it, if not by host and port");
    flags.add_option("--seed", seed,
                     "Publish the newest release that the packer wrote below this folder, where none as new is "
                     "registered");
    flags.add_option("--program", options.programName, "The program that is seeded")->capture_default_str();
    flags.add_option("--web", options.webFolder, "Serve this folder under /web/")->check(CLI::ExistingDirectory);
    flags.add_option("--home-page", options.homePage.address, "Have apps show this page in place of their own");
    flags.add_option("--latest-app", options.homePage.latestAppVersion, "Send apps older than this to the store");
    // This macro returns from main on --help or a bad flag, so nothing below runs then.
    CLI11_PARSE(flags, argc, argv);
    RaiseDescriptorLimit();

    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // sigwait needs its signals blocked. One that arrives during seeding stays pending, and ends
    // the wait as soon as it begins.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try {
        options.key = ReadKey(keyFile, "LANTERNVALE_SERVICE_KEY");
        if (options.key.empty()) {
            throw Base::Error("no key: give --key-file or set LANTERNVALE_SERVICE_KEY");
        }
        options.publisherKey = ReadKey(publisherKeyFile, "LANTERNVALE_PUBLISHER_KEY");
        if (options.publisherKey.empty()) {
            fmt::print(stderr, "lanternvale-service: no publisher's key, so nothing can be published\n");
        }
        Service::Server server(options);
        if (!seed.empty()) {
            for (const std::string& kept : server.Seed(seed)) {
                fmt::print(stderr, "lanternvale-service: {}\n", kept);
            }
        }
        fmt::print("{}\n", server.Address());
        // Into a pipe, stdout is buffered in full: without the flush a waiting reader would not
        // see the address while sigwait blocks.
        std::fflush(stdout);
        int received = 0;
        // Either signal ends the wait. The return then destroys the server on its way out of the
        // block.
        sigwait(&stops, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lanternvale-service: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
