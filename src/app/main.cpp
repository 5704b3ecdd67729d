// Entry point of the `ludo` executable: hands the arguments to the command line.
#include "app/CommandLine.h"

int main(int argc, char** argv) { return app::RunCommandLine(argc, argv); }
