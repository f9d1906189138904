-- The bird groups (flocks) of a poultry farm and the buildings they live in.
-- The buildings form one tree below the root 1: the farm's sites, their
-- brigades (level 2) and, under the brigades, the poultry houses (level 3):
-- BLD_TYPE_R is kept at the building's level by the triggers. A bird group
-- lives in a house and is fed a compound-feed recipe at a daily ration per
-- head (grams).
create generator BIRD_GROUPS_GEN;

create table BUILDINGS (
  BLD_ID ID primary key,
  NAME varchar(50),
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  BLD_TYPE_R INT_WNULL
);
create index IX_BUILDINGS_PARENT on BUILDINGS (PARENT);
create table BIRD_GROUPS (
  BIRD_ID ID primary key,
  BLD_ID INT_WNULL references BUILDINGS (BLD_ID),
  RAW_ID INT_WNULL references RAW_DICT (RAW_ID) on delete set null,
  RCP_ID INT_WNULL references DOC_DCT (DOC_ID) on delete set null,
  HEAD_COUNT integer default 0,
  EAT_VALUE double precision default 0,
  PARTY varchar(32),
  constraint CHK_BIRD_GROUPS_VALUES check (coalesce(HEAD_COUNT, 0) >= 0 and coalesce(EAT_VALUE, 0) >= 0)
);
create index IX_BIRD_GROUPS_BLD on BIRD_GROUPS (BLD_ID);

set term ^ ;
-- The level of a building: the root 0, each step down one more.
create trigger BUILDINGS_BIU for BUILDINGS active before insert or update position 0 as
  declare variable PARENT_LEVEL integer;
begin
  if (new.BLD_ID = 1 or new.PARENT is null or new.PARENT = new.BLD_ID) then
    new.BLD_TYPE_R = 0;
  else begin
    select coalesce(BLD_TYPE_R, 0) from BUILDINGS where BLD_ID = new.PARENT into :PARENT_LEVEL;
    new.BLD_TYPE_R = coalesce(:PARENT_LEVEL, 0) + 1;
  end
end^
-- An empty batch text is kept as none.
create trigger BIRD_GROUPS_BIU for BIRD_GROUPS active before insert or update position 0 as
begin
  if (new.BIRD_ID is null) then
    new.BIRD_ID = -gen_id(BIRD_GROUPS_GEN, 1);
  if (trim(new.PARTY) = '') then
    new.PARTY = null;
  new.HEAD_COUNT = coalesce(new.HEAD_COUNT, 0);
  new.EAT_VALUE = coalesce(new.EAT_VALUE, 0);
end^

-- The building ROOT_ID and every building below it, parents first.
create procedure SP_SEL_BIRD_GROUPS (ROOT_ID integer, LVL integer)
returns (BLD_ID integer, PARENT integer, SEQUENCE_ID integer, NAME varchar(50), BLD_TYPE_R integer)
as
declare variable CHILD_ID integer;
begin
  for select BLD_ID, PARENT, SEQUENCE_ID, NAME, BLD_TYPE_R from BUILDINGS where BLD_ID = :ROOT_ID
    into :BLD_ID, :PARENT, :SEQUENCE_ID, :NAME, :BLD_TYPE_R do
    suspend;
  if (LVL < 100) then
    for select BLD_ID from BUILDINGS where PARENT = :ROOT_ID and BLD_ID <> :ROOT_ID order by SEQUENCE_ID, BLD_ID
      into :CHILD_ID do
      for select BLD_ID, PARENT, SEQUENCE_ID, NAME, BLD_TYPE_R from SP_SEL_BIRD_GROUPS(:CHILD_ID, :LVL + 1)
        into :BLD_ID, :PARENT, :SEQUENCE_ID, :NAME, :BLD_TYPE_R do
        suspend;
end^

-- Every bird group with the document of its recipe.
create procedure SP_SEL_BIRDS
returns (BIRD_ID integer, BLD_ID integer, RAW_ID integer, RCP_ID integer, HEAD_COUNT integer,
  EAT_VALUE double precision, PARTY varchar(32), DOC_ID integer)
as
begin
  for select b.BIRD_ID, b.BLD_ID, b.RAW_ID, b.RCP_ID, b.HEAD_COUNT, b.EAT_VALUE, b.PARTY, d.DOC_ID
      from BIRD_GROUPS b
      left join DOC_DCT d on d.DOC_ID = b.RCP_ID
      left join BUILDINGS h on h.BLD_ID = b.BLD_ID
      order by h.SEQUENCE_ID, h.NAME, b.PARTY, b.BIRD_ID
      into :BIRD_ID, :BLD_ID, :RAW_ID, :RCP_ID, :HEAD_COUNT, :EAT_VALUE, :PARTY, :DOC_ID do
    suspend;
end^

-- The head count of the bird groups in the houses at or below a building.
create procedure SP_BIRD_HEADS_BELOW (A_BLD_ID integer)
returns (SUMMA integer)
as
begin
  select coalesce(sum(b.HEAD_COUNT), 0) from SP_SEL_BIRD_GROUPS(:A_BLD_ID, 0) t
    join BIRD_GROUPS b on b.BLD_ID = t.BLD_ID
    into :SUMMA;
  suspend;
end^

-- The buildings directly under A_BLD_ID (the farm's sites under the root)
-- with the heads they keep.
create procedure SP_REPORT_BIRD_FEEDREQ_BLD (A_BLD_ID integer)
returns (NAME varchar(50), BLD_ID integer, SUMMA integer)
as
begin
  for select b.NAME, b.BLD_ID, (select SUMMA from SP_BIRD_HEADS_BELOW(b.BLD_ID))
      from BUILDINGS b
      where b.PARENT = :A_BLD_ID and b.BLD_ID <> :A_BLD_ID
      order by b.SEQUENCE_ID, b.NAME
      into :NAME, :BLD_ID, :SUMMA do
    suspend;
end^

-- The brigades under a site (BLD_ID) with the heads they keep.
create procedure SP_REPORT_BIRD_FEED_REQ_BLD (A_BLD_ID integer)
returns (NAME varchar(50), BLD_ID integer, SUMMA integer)
as
begin
  for select b.NAME, b.BLD_ID, (select SUMMA from SP_BIRD_HEADS_BELOW(b.BLD_ID))
      from BUILDINGS b
      where b.PARENT = :A_BLD_ID and b.BLD_ID <> :A_BLD_ID
      order by b.SEQUENCE_ID, b.NAME
      into :NAME, :BLD_ID, :SUMMA do
    suspend;
end^

-- The shares of the raw materials in the recipe of the bird groups of a
-- house and batch (A_RAW_ID null: every raw material), with the daily
-- quantity in kilograms they eat of it.
create procedure SP_REPORT_BIRD_FEEDREQ (A_BLD_ID integer, A_PARTY varchar(32), A_RAW_ID integer)
returns (STRNUM varchar(64), RAW_ID integer, RAW_PERCENT double precision, HEAD_COUNT integer,
  EAT_VALUE double precision, DAY_KG double precision)
as
begin
  for select coalesce(nullif(trim(d.STRNUM), ''), cast(d.DOC_NUM as varchar(20))), rr.RAW_ID, sum(rr.RAW_PERCENT),
        b.HEAD_COUNT, b.EAT_VALUE, sum(rr.RAW_PERCENT) / 100 * b.HEAD_COUNT * 0.001 * b.EAT_VALUE
      from BIRD_GROUPS b
      join DOC_DCT d on d.DOC_ID = b.RCP_ID
      join RCPREP rr on rr.RCP_ID = b.RCP_ID and coalesce(rr.RAW_PERCENT, 0) <> 0 and rr.RAW_ID not in (100, 110)
      where b.BLD_ID = :A_BLD_ID and b.PARTY is not distinct from :A_PARTY
        and (:A_RAW_ID is null or rr.RAW_ID = :A_RAW_ID)
      group by b.BIRD_ID, d.STRNUM, d.DOC_NUM, rr.RAW_ID, b.HEAD_COUNT, b.EAT_VALUE
      into :STRNUM, :RAW_ID, :RAW_PERCENT, :HEAD_COUNT, :EAT_VALUE, :DAY_KG do
    suspend;
end^

-- The raw materials of the recipes the bird groups are fed, in the order of
-- the raw dictionary, with what all groups eat of each per day (kg).
create procedure SP_REPORT_BIRD_FEED_REQ_RAWS
returns (RAW_NAME varchar(128), RAW_ID integer, DAY_KG double precision)
as
begin
  for select min(coalesce(rdr.RAW_SHORT_NAME, rd.RAW_NAME)), rr.RAW_ID,
        sum(rr.RAW_PERCENT / 100 * b.HEAD_COUNT * 0.001 * b.EAT_VALUE)
      from BIRD_GROUPS b
      join RCPREP rr on rr.RCP_ID = b.RCP_ID and coalesce(rr.RAW_PERCENT, 0) <> 0 and rr.RAW_ID not in (100, 110)
      join V_RAW_DICT rd on rd.RAW_ID = rr.RAW_ID
      left join V_RAW_DICT_RAW rdr on rdr.RAW_ID = rr.RAW_ID
      group by rr.RAW_ID
      order by min(coalesce(rdr.RAW_SEQUENCE_ID, 0)), 1
      into :RAW_NAME, :RAW_ID, :DAY_KG do
    suspend;
end^

-- The recipes the bird groups are fed, with their products, the heads fed
-- and what they eat of each per day (kg).
create procedure SP_REPORT_BIRD_FEED_REQ_RCPS
returns (STRNUM varchar(64), RAW_NAME varchar(128), HEAD_COUNT integer, DAY_KG double precision)
as
begin
  for select coalesce(nullif(trim(d.STRNUM), ''), cast(d.DOC_NUM as varchar(20))),
        min(coalesce(rdr.RAW_SHORT_NAME, rd.RAW_NAME)), sum(b.HEAD_COUNT), sum(b.HEAD_COUNT * 0.001 * b.EAT_VALUE)
      from BIRD_GROUPS b
      join DOC_DCT d on d.DOC_ID = b.RCP_ID
      left join V_RAW_DICT rd on rd.RAW_ID = b.RAW_ID
      left join V_RAW_DICT_RAW rdr on rdr.RAW_ID = b.RAW_ID
      group by d.DOC_ID, d.STRNUM, d.DOC_NUM
      order by 1
      into :STRNUM, :RAW_NAME, :HEAD_COUNT, :DAY_KG do
    suspend;
end^
set term ; ^

-- The demo farm: one site with two brigades and their houses, the flocks of
-- the demo broiler and layer feeds (the demo recipes of these feeds are
-- given to them when the distribution database is made).
insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (1, 'Птицефабрика', null, 0);
insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (2, 'Площадка 1', 1, 10);
insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (3, 'Бригада бройлеров', 2, 10);
insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (4, 'Птичник 1', 3, 10);
insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (5, 'Птичник 2', 3, 20);
insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (6, 'Бригада несушек', 2, 20);
insert into BUILDINGS (BLD_ID, NAME, PARENT, SEQUENCE_ID) values (7, 'Птичник 3', 6, 10);
set generator BUILDINGS_GEN to 7;
insert into BIRD_GROUPS (BIRD_ID, BLD_ID, RAW_ID, HEAD_COUNT, EAT_VALUE, PARTY) values (1, 4, 2101, 20000, 45, 'Б-1');
insert into BIRD_GROUPS (BIRD_ID, BLD_ID, RAW_ID, HEAD_COUNT, EAT_VALUE, PARTY) values (2, 5, 2102, 18000, 120, 'Б-2');
insert into BIRD_GROUPS (BIRD_ID, BLD_ID, RAW_ID, HEAD_COUNT, EAT_VALUE, PARTY) values (3, 7, 2104, 30000, 115, 'Н-1');
set generator BIRD_GROUPS_GEN to 3;
