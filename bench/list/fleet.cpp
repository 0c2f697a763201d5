/*
 * Builds the JSON answers of a generated fleet, where every value is worked out from the index i
 * alone, so the same i always gives the same object. Common gathers the fields that instance
 * references and full records share; InstanceRef adds only an href, while InstanceRecord adds
 * migration, network-ID, pool and volume-ID fields. Instance i owns volumes 2i and 2i+1, and
 * VolumeRef(i) names instance i/2 back, so instance records and volume references agree. The small
 * tables below are picked by i modulo their length.
 */
#include "fleet.h"

#include <fmt/format.h>

namespace bench {

namespace {

const char* const kStates[] = {"ACTIVE", "ACTIVE", "ACTIVE", "SHUTOFF", "BUILD", "ERROR"};
const char* const kProcTypes[] = {"shared", "dedicated", "capped"};
const char* const kSystems[] = {"s922", "e980", "e1080", "s1022"};
const char* const kOSes[] = {"orvix", "linux", "ibmi"};

// The month runs 1–12 and the day 1–28, so every date exists in every month. The caller's hour
// keeps a record's several dates apart. For i = 13 and hour 8 this gives month 2, day 14, 08:13:31
// and 13 milliseconds.
std::string Date(int i, int hour) {
  return fmt::format("2024-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", 1 + i % 12, 1 + i % 28, hour % 24, i % 60,
                     (i * 7) % 60, i % 1000);
}

nlohmann::json Network(int i, int n) {
  return {{"externalIP", fmt::format("169.48.{}.{}", (i + n) % 250, i % 250)},
          {"href", fmt::format("/quorva/v1/cloud-instances/ci-1/networks/net-{:04}", n)},
          {"ip", fmt::format("10.{}.{}.{}", n, (i / 250) % 250, i % 250)},
          {"ipAddress", fmt::format("10.{}.{}.{}", n, (i / 250) % 250, i % 250)},
          {"macAddress", fmt::format("fa:16:3e:{:02x}:{:02x}:{:02x}", n, (i >> 8) & 0xff, i & 0xff)},
          {"networkID", fmt::format("7f3c91e2-55a0-4b1d-9e{:02}-{:012}", n, i)},
          {"networkName", fmt::format("production-net-{}", n)},
          {"type", n == 0 ? "fixed" : "dynamic"},
          {"version", 4}};
}

// The fields that references and full records share.
nlohmann::json Common(int i) {
  const std::string id = InstanceID(i);
  // The same two networks are stored under both "addresses" and "networks".
  nlohmann::json networks = {Network(i, 0), Network(i, 1)};
  // Memory is 4 << (i % 5), which is 4 to 64. Processors run from 0.25 to 4 in steps of 0.25.
  return {
      {"addresses", networks},
      {"consoleLanguage", {{"code", "037"}, {"language", "English (United States)"}}},
      {"creationDate", Date(i, 8)},
      {"diskSize", 120 + i % 400},
      {"fault",
       {{"code", 500},
        {"created", Date(i, 9)},
        {"details", "Build of instance aborted: the host could not allocate the requested memory"},
        {"message", "No valid host was found. There are not enough hosts available."}}},
      {"health",
       {{"reason", i % 6 == 5 ? "Instance in error state" : ""}, {"status", i % 6 == 5 ? "CRITICAL" : "OK"}}},
      {"hostID", 1000 + i % 64},
      {"imageID", fmt::format("img-{:04}-7.5-tl2", i % 37)},
      {"licenseRepositoryCapacity", i % 3},
      {"maxmem", 256},
      {"maxproc", 16},
      {"memory", 4 << (i % 5)},
      {"minmem", 2},
      {"minproc", 0.25},
      {"networks", networks},
      {"operatingSystem", fmt::format("{} 7.{} TL{}", kOSes[i % 3], i % 4, i % 9)},
      {"osType", kOSes[i % 3]},
      {"pinPolicy", i % 4 == 0 ? "hard" : "none"},
      {"placementGroup", fmt::format("pg-{:03}", i % 50)},
      {"procType", kProcTypes[i % 3]},
      {"processors", 0.25 * (1 + i % 16)},
      {"progress", i % 6 == 4 ? 42.5 : 100},
      {"vvmInstanceID", id},
      {"sapProfile",
       {{"href", "/quorva/v1/cloud-instances/ci-1/sap/ush1-4x128"}, {"profileID", "ush1-4x128"}}},
      {"serverName", fmt::format("app-server-{}-{:05}", i % 2 ? "east" : "west", i)},
      {"softwareLicenses",
       {{"tarsiKVA", i % 2 == 0}, {"tarsiLQM", false}, {"tarsiHXV", true}, {"tarsiDWS", false}}},
      {"srcs",
       {{{{"src", fmt::format("B2{:06X}", i)}, {"timestamp", Date(i, 10)}}},
        {{{"src", "C6004031"}, {"timestamp", Date(i, 11)}}}}},
      {"status", kStates[i % 6]},
      {"storagePool", fmt::format("Tier{}-Flash-{}", 1 + i % 3, 1 + i % 8)},
      {"storagePoolAffinity", true},
      {"storageType", i % 3 == 0 ? "tier3" : "tier1"},
      {"sysType", kSystems[i % 4]},
      {"taskState", i % 6 == 4 ? "spawning" : ""},
      {"updatedDate", Date(i, 12)},
      {"virtualCores", {{"assigned", 1 + i % 8}, {"max", 16}, {"min", 1}}}};
}

}  // namespace

// Zero-padding to six digits makes text order equal numeric order for i up to 999,999. Past that
// the width grows.
std::string InstanceID(int i) {
  return fmt::format("vm-{:06}", i);
}
std::string VolumeID(int i) {
  return fmt::format("vol-{:06}", i);
}

nlohmann::json InstanceRef(int i) {
  nlohmann::json ref = Common(i);
  ref["href"] = "/quorva/v1/cloud-instances/ci-1/vvm-instances/" + InstanceID(i);
  return ref;
}

nlohmann::json InstanceRecord(int i) {
  nlohmann::json record = Common(i);
  record["migratable"] = i % 2 == 0;
  // The IDs are copied from the networks already built, so they match them exactly.
  record["networkIDs"] = {record["networks"][0]["networkID"], record["networks"][1]["networkID"]};
  record["spp"] = {{"ID", fmt::format("spp-{:03}", i % 20)}, {"name", fmt::format("shared-pool-{}", i % 20)}};
  // These are the same volumes that the listing in VolumeRef ties back to instance i.
  record["volumeIDs"] = {VolumeID(2 * i), VolumeID(2 * i + 1)};
  return record;
}

nlohmann::json VolumeRef(int i) {
  const std::string id = VolumeID(i);
  // Volume i belongs to instance i / 2, so volumes 2i and 2i+1 both name instance i. The wwn
  // multiplies i in unsigned 32-bit arithmetic, which wraps, then prints it as 16 hex digits.
  return {{"bootVolume", i % 2 == 0},
          {"bootable", i % 2 == 0},
          {"consistencyGroupName", fmt::format("cg-payroll-{}", i % 40)},
          {"creationDate", Date(i, 7)},
          {"deleteOnTermination", true},
          {"diskType", i % 3 == 0 ? "tier3" : "tier1"},
          {"groupID", fmt::format("3e1d6b9c-0f4a-4c2e-8d1b-{:012}", i % 40)},
          {"href", "/quorva/v1/cloud-instances/ci-1/volumes/" + id},
          {"ioThrottleRate", i % 5 == 0 ? "1000 iops" : ""},
          {"lastUpdateDate", Date(i, 13)},
          {"mirroringState", i % 7 == 0 ? "consistent_synchronized" : ""},
          {"name", fmt::format("{}-data-volume-{:05}", i % 2 ? "db" : "app", i)},
          {"vvmInstanceIDs", {InstanceID(i / 2)}},
          {"replicationStatus", i % 7 == 0 ? "enabled" : "not-capable"},
          {"shareable", i % 9 == 0},
          {"size", 20 + (i % 50) * 10},
          {"state", i % 11 == 0 ? "available" : "in-use"},
          {"volumeID", id},
          {"volumePool", fmt::format("Tier{}-Flash-{}", 1 + i % 3, 1 + i % 8)},
          {"volumeType", fmt::format("Tier{}-Flash-{}", 1 + i % 3, 1 + i % 8)},
          {"wwn", fmt::format("600507681081818F{:016X}", static_cast<unsigned>(i) * 2654435761u)}};
}

}  // namespace bench
