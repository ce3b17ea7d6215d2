// The game binary: opens the build's first scene (or --scene NAME) and runs the frame loop.
#include "platform/app/GameLoop.h"

int main(int argc, char** argv) { return engine::RunGame(argc, argv); }
