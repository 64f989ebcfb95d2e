/*
 * Passes the arguments to runClient and exits with its result.
 */
#include "shell/client_main.h"

int main(int argc, char **argv)
{
    return runClient(argc, argv);
}
