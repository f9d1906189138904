-- The root of the client groups and the enterprise's own client card, whose
-- names the settings dialog replaces by the enterprise's.
update or insert into CLIENT_GROUPS (CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME, GUID) values (1, null, 1, 'Клиенты', '47c578e4-6598-5f6a-a971-b50a91a4eadc') matching (CLIENT_GROUP_ID);
update or insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_FNAME, CLIENT_ADDRESS, CLIENT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, EMAIL, WWW, OTHER_CONTACTS, GUID) values (1, 'Предприятие', 'Наше предприятие', null, 1, 1, null, null, null, null, '35a15137-680e-5c64-b98e-0b80f5c85269') matching (CLIENT_ID);
set term ^ ;
execute block as
  declare variable v bigint;
begin
  if (gen_id(CLIENTS_DICT_GEN, 0) < 1) then v = gen_id(CLIENTS_DICT_GEN, 1 - gen_id(CLIENTS_DICT_GEN, 0));
  if (gen_id(CLIENT_GROUPS_GEN, 0) < 1) then v = gen_id(CLIENT_GROUPS_GEN, 1 - gen_id(CLIENT_GROUPS_GEN, 0));
end^
set term ; ^
