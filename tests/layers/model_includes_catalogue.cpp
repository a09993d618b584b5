// A source of the model's library that includes the catalogue, a folder above it. The build must
// refuse it (tests/CMakeLists.txt, layers_refuse_wrong_way): never part of any program.
#include "catalogue/catalogue.h"
