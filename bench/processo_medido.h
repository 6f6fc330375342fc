#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

/** Wall time and peak resident memory of one child process. */
struct MedidaProcesso {
    double segundos = 0;
    double picoMiB = 0;
};

/**
 * Runs `programa` with `argumentos`, its output thrown away, and measures it from the spawn to its end; nothing when
 * it could not start or did not exit with 0.
 */
inline std::optional<MedidaProcesso> medirProcesso(const std::string &programa, const std::vector<std::string> &argumentos)
{
    std::vector<char *> argv { const_cast<char *>(programa.c_str()) };
    for (const std::string &a : argumentos)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t accoes;
    posix_spawn_file_actions_init(&accoes);
    posix_spawn_file_actions_addopen(&accoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto inicio = std::chrono::steady_clock::now();
    pid_t filho = 0;
    const int erro = posix_spawn(&filho, programa.c_str(), &accoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&accoes);
    if (erro != 0)
        return std::nullopt;
    int estado = 0;
    rusage uso {};
    if (wait4(filho, &estado, 0, &uso) != filho || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        return std::nullopt;
    const std::chrono::duration<double> duracao = std::chrono::steady_clock::now() - inicio;
    return MedidaProcesso { duracao.count(), static_cast<double>(uso.ru_maxrss) / 1024 };
}
