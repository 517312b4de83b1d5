// The program's entry point.

#include "app/Velmira.Main.h"

int main(int argc, char** argv) { return VelmiraMain(argc, argv); }
