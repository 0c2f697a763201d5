/*
 * Converts the generated private-connection payload into the record the commands print, and
 * describes that record's fields for yaml, json, csv and table output.
 */
#include "platform/values/schema.h"
#include "quorva/private_connections/private_connections.h"

namespace quorva::private_connections {

PrivateConnection cast(const models::PrivateConnection& payload) {
  // Aggregate initialisation copies the fields by position, so reordering PrivateConnection's
  // members would silently swap their values.
  PrivateConnection pc{payload.ID,      payload.Name,      payload.TenantID,     payload.Region,
                       payload.Enabled, payload.Bandwidth, payload.PrimaryState, payload.SecondaryState};
  // A disabled connection loses both states; with the omitempty tags below, they then drop out of
  // yaml and json output entirely.
  if (!pc.Enabled) {
    pc.PrimaryState.clear();
    pc.SecondaryState.clear();
  }
  return pc;
}

platform::values::Value PrivateConnection::ToValue() const {
  using R = PrivateConnection;
  // A function-local static, so the schema is built once on the first call and reused for every
  // record after that.
  static const auto schema =
      platform::values::RecordSchema<R>("private_connections.PrivateConnection")
          .Field("ID", &R::ID, R"(yaml:"id" json:"id" csv:"ID" table:"ID")")
          .Field("Name", &R::Name, R"(yaml:"name" json:"name" csv:"NAME" table:"NAME")")
          .Field("TenantID", &R::TenantID,
                 R"(yaml:"tenant_id" json:"tenant_id" csv:"TENANT_id" table:"TENANT_ID")")
          .Field("Region", &R::Region, R"(yaml:"region" json:"region" csv:"REGION" table:"REGION")")
          .Field("Enabled", &R::Enabled, R"(yaml:"enabled" json:"enabled" csv:"ENABLED" table:"ENABLED")")
          .Field("Bandwidth", &R::Bandwidth,
                 R"(yaml:"bandwidth" json:"bandwidth" csv:"BANDWIDTH" table:"BANDWIDTH")")
          .Field("PrimaryState", &R::PrimaryState,
                 R"(yaml:"primary_state,omitempty" json:"primary_state,omitempty" csv:"PRIMARY_STATE" )"
                 R"(table:"PRIMARY_STATE")")
          .Field("SecondaryState", &R::SecondaryState,
                 R"(yaml:"secondary_state,omitempty" json:"secondary_state,omitempty" csv:"SECONDARY_STATE" )"
                 R"(table:"SECONDARY_STATE")");
  return schema.Make(*this);
}

}  // namespace quorva::private_connections
