#include "engine/log/Log.h"

int main() {
    engine::Log::Info("[Zentrix] starting");
    return 0;
}
