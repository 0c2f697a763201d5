#pragma once
// Canned answers of the cloud-instance and tenant endpoints.

#include <string>

namespace clouds_e2e {

inline const std::string kTenantPath = "/quorva/v1/tenants/acc-1";
inline const std::string kCloudPath = "/quorva/v1/cloud-instances/ci-1";

// The account acc-1 with its two cloud instances.
inline const std::string kTenant = R"({"tenantID":"acc-1","kcn":"K-77","cloudInstances":[)"
                                   R"({"cloudInstanceID":"ci-1","name":"one","region":"us-east1"},)"
                                   R"({"cloudInstanceID":"ci-2","name":"two","region":"lon06"}]})";

// ci-1 in full.
inline const std::string kCloudOne =
    R"({"cloudInstanceID":"ci-1","name":"one","tenantID":"acc-1","region":"us-east1","enabled":true,)"
    R"("capabilities":["cap-a","cap-b"],"vvmInstances":[{"vvmInstanceID":"vm-1","serverName":"web"}],)"
    R"("usage":{"memory":5.5,"procUnits":0.25,"storage":10,"instances":3},)"
    R"("limits":{"memory":64,"procUnits":4,"storage":2048,"instances":10,"instanceMemory":32,"instanceProcUnits":2,)"
    R"("storageTiers":[{"type":"standard","amount":50},{"type":"ssd","amount":100}]}})";

// ci-2 in full, without usage figures.
inline const std::string kCloudTwo =
    R"({"cloudInstanceID":"ci-2","name":"two","tenantID":"acc-1","region":"lon06",)"
    R"("limits":{"memory":8,"procUnits":1,"storage":100,"instances":2}})";

}  // namespace clouds_e2e
