-- Clients: the firms recipes are made for and price lists belong to, filed
-- in a tree of client groups below group 1. The enterprise that runs the
-- program is client 1. New clients take plain values of CLIENTS_DICT_GEN,
-- new groups negated values of CLIENT_GROUPS_GEN. A client's employees go
-- with it.
create generator CLIENTS_DICT_GEN;
create generator CLIENT_GROUPS_GEN;
create table CLIENT_GROUPS (
  CLIENT_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  CLIENT_GROUP_NAME varchar(100),
  GUID char(36)
);
set term ^ ;
-- The tree below a group, each group before its children, children in
-- their order, LVL keeps a broken tree from running away.
create procedure SP_SEL_CLIENT_GROUPS (ROOT_ID integer, LVL integer)
returns (CLIENT_GROUP_ID integer, PARENT integer, SEQUENCE_ID integer, CLIENT_GROUP_NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME from CLIENT_GROUPS where CLIENT_GROUP_ID = :ROOT_ID
    into :CLIENT_GROUP_ID, :PARENT, :SEQUENCE_ID, :CLIENT_GROUP_NAME do
    suspend;
  if (LVL < 100) then
    for select CLIENT_GROUP_ID from CLIENT_GROUPS where PARENT = :ROOT_ID and CLIENT_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, CLIENT_GROUP_ID
      into :CHILD_ID do
      for select CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME from SP_SEL_CLIENT_GROUPS(:CHILD_ID, :LVL + 1)
        into :CLIENT_GROUP_ID, :PARENT, :SEQUENCE_ID, :CLIENT_GROUP_NAME do
        suspend;
end^
set term ; ^

create table CLIENTS_DICT (
  CLIENT_ID ID primary key,
  CLIENT_NAME varchar(32),
  CLIENT_FNAME varchar(64),
  CLIENT_ADDRESS varchar(252),
  CLIENT_GROUP_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  EXTERNAL_ID varchar(32),
  EMAIL varchar(252),
  WWW varchar(252),
  OTHER_CONTACTS blob sub_type text,
  GUID char(36),
  LOGO blob sub_type binary,
  constraint FK_CLIENTS_DICT_GROUP foreign key (CLIENT_GROUP_ID) references CLIENT_GROUPS (CLIENT_GROUP_ID)
);
create index IX_CLIENTS_DICT_GROUP on CLIENTS_DICT (CLIENT_GROUP_ID, SEQUENCE_ID);
alter table EMP_DCT add constraint FK_EMP_DCT_CLIENT foreign key (CLIENT_ID) references CLIENTS_DICT (CLIENT_ID) on delete cascade;
