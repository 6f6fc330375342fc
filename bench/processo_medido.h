#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

/** Wall time and peak resident memory of one child process. */
struct MedidaProcesso {
    double segundos = 0;
    double picoMiB = 0;
};

/**
 * Runs `programa` with `argumentos`, with an empty standard input and its output written to `saida` (thrown away
 * unless named), and measures it from the start to its end; nothing when it could not start or did not exit with 0.
 * The peak is the child's own only while this process holds little memory: Linux counts the memory of the process a child was forked from up to its exec (a
 * vfork-based spawn would count this process's peak, whatever it holds now).
 */
inline std::optional<MedidaProcesso> medirProcesso(const std::string &programa, const std::vector<std::string> &argumentos, const std::string &saida = "/dev/null")
{
    std::vector<char *> argv { const_cast<char *>(programa.c_str()) };
    for (const std::string &a : argumentos)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const auto inicio = std::chrono::steady_clock::now();
    const pid_t filho = fork();
    if (filho < 0)
        return std::nullopt;
    if (filho == 0) {
        dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
        dup2(open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        execv(programa.c_str(), argv.data());
        _exit(127);
    }
    int estado = 0;
    rusage uso {};
    if (wait4(filho, &estado, 0, &uso) != filho || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        return std::nullopt;
    const std::chrono::duration<double> duracao = std::chrono::steady_clock::now() - inicio;
    return MedidaProcesso { duracao.count(), static_cast<double>(uso.ru_maxrss) / 1024 };
}
