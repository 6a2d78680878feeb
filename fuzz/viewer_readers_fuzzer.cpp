// libFuzzer target: Quarnoview's mesh-file and results-file readers. The
// input is opened as a mesh file (a combined file reads its own results);
// an input that is no mesh is read as the results of a small known mesh.
// Every nodal result read is then contoured into a sink that keeps nothing,
// so that no value the readers let through can break the level tables.
#include "Contours.h"
#include "FuzzSupport.h"
#include "MeshReader.h"
#include "Modelo.h"
#include "ResultsPath.h"
#include "ResultsReader.h"

namespace {

const char* const kKnownMesh =
    "# mesh\n#\n#\n#\n#\n elementos    puntos     nodos\n2 6 4\n nodes\n"
    "1 0 0\n2 1 0\n3 2 0\n4 0 1\n5 1 1\n6 2 1\n elements\n1 1 2 5 4 1\n2 2 3 6 5 2\n";

class NullSink : public ContourSink {
public:
    void Line(int, const Punto&, const Punto&) override {}
    void Polygon(int, const Punto*, int) override {}
};

void ContourEverything()
{
    const Modelo& m = *modelo;
    NullSink sink;
    for (const Analisis& a : m.analyses)
        for (const Paso& s : a.steps)
            for (const auto& r : s.results) {
                if (r->location != LOCATION_NODES)
                    continue;
                for (const Componente& c : r->components) {
                    if (c.n_values < m.n_points)
                        continue;
                    for (bool isolines : {true, false}) {
                        int bands = 0;
                        const int count = contour_levels(isolines, c.min, c.max, scale_levels, bands);
                        contour_component(c, isolines, scale_levels, count, sink);
                    }
                }
            }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, ".dat");
    if (path.empty())
        return 0;
    create_modelo();
    if (open_model(path) == 254) {
        load_results(combined_file ? path : ResultsFilePath(path));
    } else {
        static const std::string known = [] {
            const std::string name = "fuzz_known_" + std::to_string(getpid()) + ".dat";
            if (std::FILE* f = std::fopen(name.c_str(), "wb")) {
                std::fputs(kKnownMesh, f);
                std::fclose(f);
            }
            return name;
        }();
        if (open_model(known) == 254)
            load_results(path);
    }
    ContourEverything();
    delete_modelo();
    return 0;
}
